#include "windows/qt/boxes.h"

#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QWindow>

#include "board/qt/units.h"

namespace orbilan {

namespace {

// Qt hands the window system an empty title as the program's name (X11's
// WM_NAME and _NET_WM_NAME, the title on Wayland), and a window manager then
// shows that name in the box's title bar. A box whose title is empty carries
// one blank there instead; its own title stays empty. The blank is set when
// the box is shown: Qt has made the box's window by then and not yet mapped
// it.
class BlankSystemTitle final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (QWindow* window = static_cast<QWidget*>(watched)->windowHandle())
        window->setTitle(QStringLiteral(" "));
    return false;
  }
};

// X11 tells a program's windows apart by their role (WM_WINDOW_ROLE): a box's
// role is its object name, so that window managers and the outside checks
// know a box by what it is, whatever its title.
void name_role(QWidget& box, const char* name) {
  box.setObjectName(name);
  box.setWindowRole(QString::fromLatin1(name));
}

void keep_untitled(QWidget& box) {
  if (box.windowTitle().isEmpty()) box.installEventFilter(new BlankSystemTitle(&box));
}

}  // namespace

void QtBoxes::MsgBox(const std::string& prompt, int style, const std::string& title) {
  // One OK button always; a stop icon for the game's errors, a warning sign
  // for what the player must know though nothing went wrong on their side,
  // an information icon for what is only news.
  const QMessageBox::Icon icon = style == stop_icon_style          ? QMessageBox::Critical
                                 : style == warning_icon_style     ? QMessageBox::Warning
                                 : style == information_icon_style ? QMessageBox::Information
                                                                   : QMessageBox::NoIcon;
  // A prompt's line breaks are the game's ("\n\r"), one break each.
  QMessageBox box(icon, QString::fromStdString(title), to_display(prompt), QMessageBox::Ok,
                  parent_);
  name_role(box, "MsgBox");
  // Texts are shown as they are, never read as markup.
  box.setTextFormat(Qt::PlainText);
  keep_untitled(box);
  box.exec();
}

std::string QtBoxes::InputBox(const std::string& prompt, const std::string& title,
                              const std::string& default_text) {
  QInputDialog box(parent_);
  name_role(box, "InputBox");
  box.setWindowTitle(QString::fromStdString(title));
  box.setLabelText(QString::fromStdString(prompt));
  box.setTextValue(QString::fromStdString(default_text));
  keep_untitled(box);
  if (box.exec() != QDialog::Accepted) return {};
  return box.textValue().toStdString();
}

void UpToDateBoxes::MsgBox(const std::string& prompt, int style, const std::string& title) {
  window_.refresh();
  boxes_.MsgBox(prompt, style, title);
}

std::string UpToDateBoxes::InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& default_text) {
  window_.refresh();
  return boxes_.InputBox(prompt, title, default_text);
}

}  // namespace orbilan
