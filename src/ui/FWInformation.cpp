/*
 * Builds the version dialog: a header-less, read-only two-column table of label/value pairs inside
 * a DialogFrame, with labels aligned left and values aligned right. fitRows then sets each row's
 * height from its wrapped text. It also gives the table a minimum height that covers every row, so
 * the table never needs a scroll bar.
 */
#include "FWInformation.h"

#include "DialogFrame.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const int kFirstColumnWidth = 160;
const int kSecondColumnWidth = 260;
const int kRowHeight = 36;
} // namespace

FWInformation::FWInformation(const Pairs& pairs, QWidget* parent) : TaskDialog(parent)
{
    auto* frame = new DialogFrame(this);
    connect(frame->closeButton(), &QPushButton::clicked, this, &FWInformation::on_pushButton_close_clicked);

    auto* title = new QLabel(tr("Version info."), frame);
    title->setStyleSheet("color: #272727; font-size: 18px; font-weight: 500;");
    setWindowTitle(title->text());

    // One row per pair; an empty list gives an empty table and a minimum height of just the frame.
    m_table = new QTableWidget(pairs.size(), 2, frame);
    m_table->setObjectName("fwInformationTable");
    m_table->setAccessibleName(title->text());
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setWordWrap(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setColumnWidth(0, kFirstColumnWidth);
    m_table->setColumnWidth(1, kSecondColumnWidth);
    m_table->setFixedWidth(kFirstColumnWidth + kSecondColumnWidth);
    QFont font = m_table->font();
    font.setPixelSize(16);
    m_table->setFont(font);
    for (int row = 0; row < pairs.size(); ++row) {
        auto* label = new QTableWidgetItem(pairs[row].first);
        label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Only the enabled flag is set, so items cannot be selected, edited or checked.
        label->setFlags(Qt::ItemIsEnabled);
        auto* value = new QTableWidgetItem(pairs[row].second);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, 0, label);
        m_table->setItem(row, 1, value);
    }
    // This runs before the table is laid out, which is why the measuring uses column widths rather
    // than the widget's width.
    fitRows();

    frame->contentLayout()->addWidget(title);
    frame->contentLayout()->addWidget(m_table, 1);
    adjustSize();
}

void FWInformation::fitRows()
{
    QFont font = m_table->font();
    // The font must match the 16-pixel font set on the table, or the measured heights would not
    // fit the drawn text.
    font.setPixelSize(16);
    const QFontMetrics metrics(font);
    qDebug() << "width: " << m_table->width();
    int total = 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        int height = kRowHeight;
        for (int column = 0; column < 2; ++column) {
            const QString text = m_table->item(row, column)->text();
            // Wider than the column: the row grows so the text wraps.
            const int width = m_table->columnWidth(column) - 8;
            if (metrics.horizontalAdvance(text) > width) {
                const QRect needed =
                    metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
                height = qMax(height, needed.height() + 12);
            }
        }
        m_table->setRowHeight(row, height);
        total += height;
    }
    // The sum of all row heights, plus the frame on both sides, keeps every row in view.
    m_table->setMinimumHeight(total + 2 * m_table->frameWidth());
}

void FWInformation::on_pushButton_close_clicked()
{
    close();
}
