#pragma once
// "複製範本": the user's own copy notations. Templates are added, edited, moved and
// removed in a list; the preview shows the chosen one for the current colour, or
// what is wrong with it. OK refuses a list that holds a template with a fault.

#include <vector>

#include <QDialog>

#include "core/color/CodeTemplates.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pigmora {

class CodeTemplateDialog : public QDialog {
    Q_OBJECT

public:
    CodeTemplateDialog(std::vector<CodeTemplate> templates, const RgbHsbColor& color, QWidget* parent = nullptr);

    const std::vector<CodeTemplate>& Templates() const { return templates_; }

    void accept() override;

private:
    void ShowChosen();
    void NameEdited();
    void TextEdited();
    void AddTemplate();
    void RemoveTemplate();
    void MoveTemplate(int by);
    void RefreshPreview();
    void FillList(int current);

    std::vector<CodeTemplate> templates_;
    RgbHsbColor color_;
    QListWidget* list_;
    QLineEdit* name_;
    QLineEdit* text_;
    QLabel* preview_;
    QPushButton* remove_;
    QPushButton* up_;
    QPushButton* down_;
};

}  // namespace pigmora
