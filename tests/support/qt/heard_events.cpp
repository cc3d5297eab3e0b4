/*
 * Writes accessibility events down as lines of text, which collect in a list until a test takes
 * them. News is recorded by its message, and other events by type and name, with the position
 * added for table cells.
 */
#include "tests/support/qt/heard_events.h"

#include <QCoreApplication>

namespace orbilan {

void HeardEvents::tell(QAccessibleEvent& event) {
  QAccessibleInterface* face = event.accessibleInterface();
  const QString name = face ? face->text(QAccessible::Name) : QStringLiteral("?");
  switch (event.type()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
      events << "announce " + static_cast<QAccessibleAnnouncementEvent&>(event).message();
      return;
#endif
    case QAccessible::ObjectShow:
      // A notification being shown counts as news too; any other shown object goes on below and is
      // recorded as "other".
      if (face && face->role() == QAccessible::Notification) {
        events << "announce " + name;
        return;
      }
      break;
    default:
      break;
  }
  const QString type = event.type() == QAccessible::Focus             ? "focus"
                       : event.type() == QAccessible::SelectionAdd    ? "selected"
                       : event.type() == QAccessible::SelectionRemove ? "unselected"
                                                                      : "other";
  // Cell indexes count from 0, so selecting row 0, column 4 reads "selected 1,5" and the name.
  if (face && face->tableCellInterface()) {
    events << QString("%1 %2,%3 %4")
                  .arg(type)
                  .arg(face->tableCellInterface()->rowIndex() + 1)
                  .arg(face->tableCellInterface()->columnIndex() + 1)
                  .arg(name);
  } else {
    events << type + " " + name;
  }
}

QStringList HeardEvents::taken() {
  // Pending events run first, so that what they tell is in the list before it is copied and
  // cleared.
  QCoreApplication::processEvents();
  QStringList told = events;
  events.clear();
  return told;
}

}  // namespace orbilan
