/*
 * Paints each cell with the style's usual item background, then lays out the escaped text as HTML
 * in a QTextDocument. The text is vertically centred and clipped to the text rectangle, and each
 * cell ends with a grey bottom line.
 */
#include "CustomItemDelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

QString CustomItemDelegate::cellHtml(const QString& text)
{
    // Escaping comes first: "a<b" becomes "a&lt;b" inside the div, so the text shows as typed.
    return QStringLiteral("<div style='margin-left:10px; text-align:left;'>%1</div>").arg(text.toHtmlEscaped());
}

void CustomItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // Cleared so that drawControl leaves the text area empty.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Background, selection and check box as usual; the text by hand.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    painter->save();
    if (!text.isEmpty()) {
        QTextDocument document;
        document.setDefaultFont(item.font);
        QTextOption noWrap;
        noWrap.setWrapMode(QTextOption::NoWrap);
        document.setDefaultTextOption(noWrap);
        document.setHtml(cellHtml(text));
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        document.setTextWidth(textRect.width());
        // Example: a 30 px text rectangle and a 20 px document give top = rectangle top + 5.
        const qreal top = textRect.top() + (textRect.height() - document.size().height()) / 2;
        painter->translate(textRect.left(), top);
        painter->setClipRect(QRectF(0, 0, textRect.width(), textRect.height()));
        QAbstractTextDocumentLayout::PaintContext context;
        const QVariant colour = index.data(Qt::ForegroundRole);
        // A model's ForegroundRole brush wins over the palette's text colour.
        context.palette.setColor(QPalette::Text, colour.isValid() ? colour.value<QBrush>().color()
                                                                  : item.palette.color(QPalette::Text));
        document.documentLayout()->draw(painter, context);
    }
    painter->restore();

    painter->save();
    painter->setPen(QColor("#E6E6E6"));
    // Drawn along each cell's bottom edge, which gives the row grid lines.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
