/*
 * Builds one fixed-size result row: model, connection and serial number in plain-text labels
 * stacked on the left, and a check box on the right. The box's toggled signal is passed on as
 * checkedChanged, and the tick can also be set without that signal.
 */
#include "SearchResultDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Texts from printers never enter rich text.
QLabel* plainLabel(const QString& text, const char* style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setStyleSheet(QLatin1String(style));
    return label;
}
} // namespace

SearchResultDlg::SearchResultDlg(const QString& modelName, const QString& connection, const QString& serialNumber,
                                 QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_modelName(modelName), m_connection(connection),
      m_serialNumber(serialNumber)
{
    setFixedSize(418, 110);
    setObjectName(QStringLiteral("searchResultRow"));
    // A plain QWidget subclass paints a style-sheet background only when this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#searchResultRow { background-color: #F7F8FA; border-radius: 6px; }"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(plainLabel(modelName, "color: #272727; font-size: 15px; font-weight: 500;", this));
    texts->addWidget(plainLabel(connection, "color: #5C5C5C; font-size: 13px;", this));
    // Multi-argument arg fills both markers at once, so a % sign in the serial number is not taken
    // as a marker.
    texts->addWidget(plainLabel(QStringLiteral("%1:%2").arg(tr("Serial No."), serialNumber),
                                "color: #5C5C5C; font-size: 13px;", this));

    m_checkBox = new QCheckBox(this);
    m_checkBox->setAccessibleName(tr("Select %1").arg(serialNumber));
    connect(m_checkBox, &QCheckBox::toggled, this, &SearchResultDlg::checkedChanged);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->addLayout(texts, 1);
    layout->addWidget(m_checkBox, 0, Qt::AlignVCenter);
}

bool SearchResultDlg::isChecked() const
{
    return m_checkBox->isChecked();
}

void SearchResultDlg::setCheckedSilently(bool checked)
{
    const bool blocked = m_checkBox->blockSignals(true);
    m_checkBox->setChecked(checked);
    // Restores the earlier blocking state rather than unblocking, so a caller that had already
    // blocked the box keeps it blocked.
    m_checkBox->blockSignals(blocked);
}
