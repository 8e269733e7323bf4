/*
 * Each known value becomes an action owned by the box; InputLengthGuard's context menu appends the
 * box's actions after its own entries.
 */
#include "ui/known_values.h"

#include <QAction>
#include <QLineEdit>

#include "ui/text.h"

namespace qingyan::ui {

void OfferKnownValues(QLineEdit& box, std::span<const KnownValue> values, const QString& unit) {
  for (const KnownValue& known : values) {
    const QString value = ToQString(known.value) + unit;
    auto* action = new QAction(ToQString(known.label) + QStringLiteral("：") + value, &box);
    QObject::connect(action, &QAction::triggered, &box, [&box, value] {
      // Selecting all first makes insert() replace the whole text rather than add at the cursor.
      box.selectAll();
      box.insert(value);
    });
    static_cast<QWidget&>(box).addAction(action);
  }
}

}  // namespace qingyan::ui
