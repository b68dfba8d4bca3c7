/*
 * Walks a widget tree depth first and gathers each text it shows that holds Han characters, CJK
 * punctuation or full-width forms. For every widget the collector reads its titles, tips and the
 * texts of its kind (labels, buttons, group titles, placeholders, tabs, combo items, header
 * captions), then its actions, whose menus are walked in turn, then its child widgets. A hit
 * becomes "object name: text", with the class name standing in for an unnamed object, and an entry
 * already found is not added again, so the list keeps the order of discovery.
 */
#include "support/UntranslatedTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

namespace pigmora::testing {

bool HoldsChinese(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The first range runs from the CJK radicals through the unified ideographs, so kana lying
        // between them count as well; the others are compatibility ideographs, CJK compatibility
        // forms and half- and full-width forms.
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

namespace {

class TextCollector {
public:
    explicit TextCollector(const QStringList& userTexts) : userTexts_(userTexts) {}

    void Add(const QObject* owner, const QString& text)
    {
        // Texts the caller supplied as user data are skipped only on an exact match of the whole
        // string.
        if (!HoldsChinese(text) || userTexts_.contains(text)) return;
        const QString name = owner->objectName().isEmpty() ? QString::fromLatin1(owner->metaObject()->className())
                                                           : owner->objectName();
        const QString entry = name + QStringLiteral(": ") + text;
        if (!found_.contains(entry)) found_.append(entry);
    }

    void AddAction(const QAction* action)
    {
        // One action can sit on several widgets, so each is read once; a menu reached both as a
        // child widget and through its action is still walked twice, and the duplicate check in
        // Add keeps its texts from appearing twice.
        if (seenActions_.contains(action)) return;
        seenActions_.append(action);
        Add(action, action->text());
        Add(action, action->toolTip());
        Add(action, action->statusTip());
        Add(action, action->iconText());
        if (const QMenu* menu = action->menu()) AddWidget(menu);
    }

    void AddWidget(const QWidget* widget)
    {
        Add(widget, widget->windowTitle());
        Add(widget, widget->toolTip());
        Add(widget, widget->statusTip());
        Add(widget, widget->whatsThis());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) Add(label, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) Add(button, button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) Add(group, group->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) Add(edit, edit->placeholderText());
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) Add(menu, menu->title());
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Add(tabs, tabs->tabText(i));
                Add(tabs, tabs->tabToolTip(i));
            }
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            // An editable box holds what the user typed; its list is still ours.
            for (int i = 0; i < combo->count(); ++i) Add(combo, combo->itemText(i));
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(widget); header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                Add(header, header->model()->headerData(i, header->orientation()).toString());
        }
        for (const QAction* action : widget->actions()) AddAction(action);
        for (const QObject* child : widget->children())
            if (const auto* childWidget = qobject_cast<const QWidget*>(child)) AddWidget(childWidget);
    }

    QStringList Found() const { return found_; }

private:
    // Held by reference, so the collector must not outlive the list given to its constructor;
    // ChineseTextsShownBy keeps both in one scope.
    const QStringList& userTexts_;
    QStringList found_;
    QList<const QAction*> seenActions_;
};

}  // namespace

QStringList ChineseTextsShownBy(const QWidget* window, const QStringList& userTexts)
{
    TextCollector collector(userTexts);
    collector.AddWidget(window);
    return collector.Found();
}

}  // namespace pigmora::testing
