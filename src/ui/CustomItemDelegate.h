#pragma once

#include <QStyledItemDelegate>

// Draws the printer table's cells as rich text with a left margin and light
// grid lines. Cell texts are plain: they are escaped before they are laid
// out, so a model name such as "<b>X" shows those characters.
class CustomItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The rich text a cell is drawn from.
    static QString cellHtml(const QString& text);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
