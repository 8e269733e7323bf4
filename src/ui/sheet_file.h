#pragma once

#include <QDateTime>
#include <QFont>
#include <QString>

class QWidget;

namespace qingyan::ui {

class MessageBox;
struct SolutionSheet;

// The window's name in its caption: "一元二次方程" of "一元二次方程——青砚星盒".
QString WindowName(const QString& caption);

// The name "保存图片…" offers, without its suffix: "一元二次方程-20261213-0930".
QString SheetFileName(const QString& windowName, const QDateTime& time);

// "保存图片…": asks where, in the folder last saved to, under a name made of the window's name and
// the time; completes a name typed without a suffix with the chosen filter's, which decides the
// format, and asks before replacing a file the dialog did not ask about; writes the sheet and
// reports a failure in the error box, saying that the file that was there is unchanged.
void SaveSheetAs(MessageBox& messages, QWidget* parent, const SolutionSheet& sheet,
                 const QString& windowName, const QFont& font);

}  // namespace qingyan::ui
