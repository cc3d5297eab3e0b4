#include "windows/qt/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace orbilan {

void QtDialogs::MsgBox(const std::string& prompt, int style, const std::string& title) {
  // One OK button always; a stop icon for the game's errors, an information
  // icon for what is only news.
  const QMessageBox::Icon icon = style == stop_icon_style          ? QMessageBox::Critical
                                 : style == information_icon_style ? QMessageBox::Information
                                                                   : QMessageBox::NoIcon;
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
  if (box.exec() != QDialog::Accepted) return {};
  return box.textValue().toStdString();
}

}  // namespace orbilan
