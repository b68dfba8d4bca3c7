#pragma once
// Finds texts a window shows that are still in Chinese: under the English interface
// every caption, title, tip, menu item and list of choices must have come through
// the translation.

#include <QStringList>

class QWidget;

namespace pigmora::testing {

// True for Han characters, CJK punctuation and full-width forms.
bool HoldsChinese(const QString& text);

// "object name: text" for every text `window` and its children show that holds
// Chinese: window titles, labels, buttons, group and tab titles, combo box items,
// placeholders, header captions, tool and status tips, and the texts of actions and
// menus, submenus included. `userTexts` are data the user or a file supplied
// (set names, captions), which stay as they are.
QStringList ChineseTextsShownBy(const QWidget* window, const QStringList& userTexts = {});

}  // namespace pigmora::testing
