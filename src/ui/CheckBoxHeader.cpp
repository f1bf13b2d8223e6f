/*
 * Gives a header's first section a tri-state check box that works with the mouse, Space and
 * assistive technology. An accessibility factory exposes the header as a check box whose state
 * mirrors m_state. Every user path goes through stepCheckState, which cycles the state and emits
 * checkBoxClicked. setCheckState only repaints and notifies accessibility, and hover only changes
 * the painted image.
 */
#include "CheckBoxHeader.h"

#include "UiResources.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Side of the check box image in pixels; the box sits 13 px from the section's left edge and 8 px
// from its top.
const int kBoxSize = 18;

// The header is a check box for a screen reader.
class CheckBoxHeaderAccessible : public QAccessibleWidget
{
public:
    explicit CheckBoxHeaderAccessible(CheckBoxHeader* header)
        : QAccessibleWidget(header, QAccessible::CheckBox, CheckBoxHeader::tr("Select all on this page"))
    {
    }

    QAccessible::State state() const override
    {
        // Starts from the widget's own state so the focus and enabled flags stay, then adds the
        // check state.
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        const Qt::CheckState checkState = header()->checkState();
        st.checked = checkState == Qt::Checked;
        st.checkStateMixed = checkState == Qt::PartiallyChecked;
        return st;
    }

    QStringList actionNames() const override { return {toggleAction()}; }

    void doAction(const QString& actionName) override
    {
        // Press is accepted as well, though only Toggle is advertised.
        if (actionName == toggleAction() || actionName == pressAction())
            header()->stepCheckState();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {QStringLiteral("Space")}; }

private:
    // The factory builds this interface only for a CheckBoxHeader, which is what makes the cast
    // hold.
    CheckBoxHeader* header() const { return static_cast<CheckBoxHeader*>(object()); }
};

QAccessibleInterface* headerFactory(const QString& className, QObject* object)
{
    // Matches on the meta-object's class name; returning null lets Qt try its other factories.
    if (className == QLatin1String("CheckBoxHeader") && object && object->isWidgetType())
        return new CheckBoxHeaderAccessible(static_cast<CheckBoxHeader*>(object));
    return nullptr;
}
} // namespace

CheckBoxHeader::CheckBoxHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    UiResources::init();
    installAccessibility();
    setObjectName("checkBoxHeader");
    setAccessibleName(tr("Select all on this page"));
    setStretchLastSection(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setSectionsClickable(true);
}

void CheckBoxHeader::installAccessibility()
{
    // The factory is registered only on the first call, so later headers do not add it again.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(headerFactory);
        installed = true;
    }
}

void CheckBoxHeader::setCheckState(Qt::CheckState state)
{
    // An unchanged state gives no repaint and no accessibility event.
    if (state == m_state)
        return;
    m_state = state;
    viewport()->update();
    QAccessible::State changed;
    // Both flags are marked as changed, since a step among the three states can affect either of
    // them.
    changed.checked = true;
    changed.checkStateMixed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void CheckBoxHeader::stepCheckState()
{
    switch (m_state) {
    case Qt::Unchecked:
        setCheckState(Qt::Checked);
        break;
    case Qt::Checked:
        setCheckState(Qt::PartiallyChecked);
        break;
    case Qt::PartiallyChecked:
        setCheckState(Qt::Unchecked);
        break;
    }
    // Example: Checked steps to PartiallyChecked, not to Unchecked, and the signal carries that
    // new state.
    emit checkBoxClicked(m_state);
}

QRect CheckBoxHeader::checkBoxRect() const
{
    // Follows section 0 as the header scrolls; y is fixed at 8 to match paintSection.
    const int x = sectionViewportPosition(0);
    return QRect(x + 13, 8, kBoxSize, kBoxSize);
}

void CheckBoxHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    // The base section is drawn inside save/restore so its pen does not carry over into the box
    // drawing.
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0)
        return;
    painter->save();
    painter->setPen(QColor("#E6E6E6"));
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    QString picture;
    // Disabled wins over every state; the hover image shows only while unchecked.
    if (!isEnabled())
        picture = QStringLiteral(":/icon/newImages/checkbox-disable.png");
    else if (m_state == Qt::Checked)
        picture = QStringLiteral(":/icon/newImages/checkbox-active.png");
    else if (m_state == Qt::PartiallyChecked)
        picture = QStringLiteral(":/icon/newImages/half_selected.png");
    else if (m_hovered)
        picture = QStringLiteral(":/icon/newImages/checkbox-hover.png");
    else
        picture = QStringLiteral(":/icon/newImages/checkbox-default.png");
    painter->drawPixmap(QRect(rect.x() + 13, rect.y() + 8, kBoxSize, kBoxSize), QPixmap(picture));
    if (hasFocus()) {
        painter->setPen(QPen(QColor("#4392FF"), 1, Qt::DotLine));
        painter->drawRect(QRect(rect.x() + 11, rect.y() + 6, kBoxSize + 3, kBoxSize + 3));
    }
    painter->restore();
}

void CheckBoxHeader::mousePressEvent(QMouseEvent* event)
{
    // A press anywhere in section 0 steps the state, and the base handler is skipped for that
    // section.
    if (logicalIndexAt(event->pos()) == 0) {
        stepCheckState();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void CheckBoxHeader::mouseMoveEvent(QMouseEvent* event)
{
    // Hover is tested against the box rectangle only, unlike the press.
    setHovered(checkBoxRect().contains(event->pos()));
    QHeaderView::mouseMoveEvent(event);
}

void CheckBoxHeader::leaveEvent(QEvent* event)
{
    setHovered(false);
    QHeaderView::leaveEvent(event);
}

void CheckBoxHeader::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    updateSection(0);
}

void CheckBoxHeader::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        stepCheckState();
        return;
    }
    QHeaderView::keyPressEvent(event);
}
