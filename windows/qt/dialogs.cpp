/*
 * Shows the modal boxes with Qt. Each box lives on the stack, and exec() blocks until the player
 * closes it. The UpToDateDialogs methods refresh their window before forwarding the call, so it is
 * current behind the box.
 */
#include "windows/qt/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace orbilan {

void QtDialogs::MsgBox(const std::string& prompt, int style, const std::string& title) {
  // The game shows only style 16: a stop icon and one OK button.
  const QMessageBox::Icon icon =
      style == stop_icon_style ? QMessageBox::Critical : QMessageBox::NoIcon;
  // parent_ is a QPointer: it turns null once that widget is destroyed, and the box then opens
  // without a parent.
  QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(prompt),
                  QMessageBox::Ok, parent_);
  box.setObjectName("MsgBox");
  // Texts are shown as they are, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::string QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                const std::string& default_text) {
  QInputDialog box(parent_);
  box.setObjectName("InputBox");
  box.setWindowTitle(QString::fromStdString(title));
  box.setLabelText(QString::fromStdString(prompt));
  box.setTextValue(QString::fromStdString(default_text));
  // Cancelling and accepting an empty field both return an empty string, so the caller cannot tell
  // them apart.
  if (box.exec() != QDialog::Accepted) return {};
  return box.textValue().toStdString();
}

void UpToDateDialogs::MsgBox(const std::string& prompt, int style, const std::string& title) {
  window_.refresh();
  dialogs_.MsgBox(prompt, style, title);
}

std::string UpToDateDialogs::InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& default_text) {
  window_.refresh();
  return dialogs_.InputBox(prompt, title, default_text);
}

}  // namespace orbilan
