#include "GlyphsAhead.h"

#include "TextBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace tumblepick {

namespace {

struct FontTexts
{
    QFont font;
    QString texts;
};

// Only the glyphs matter, not where they fall: the engine makes a glyph's
// picture before it clips it, so a few pixels are enough.
constexpr int ScratchSize = 8;

QString ShownText(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* box = qobject_cast<const TextBox*>(&widget))
        return box->ShownLines();
    if (const auto* bar = qobject_cast<const QMenuBar*>(&widget)) {
        QString titles;
        for (const QAction* action : bar->actions())
            if (action->isVisible())
                titles += action->text();
        return titles;
    }
    return {};
}

QList<FontTexts> TextsByFont(const QWidget& window)
{
    QList<FontTexts> byFont;
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&window))
            continue;
        QString text = ShownText(*widget);
        // Access keys are marked with an underline, not drawn as a glyph.
        text.remove(QLatin1Char('&'));
        if (text.trimmed().isEmpty())
            continue;
        auto same = std::find_if(byFont.begin(), byFont.end(), [widget](const FontTexts& known) {
            return known.font == widget->font();
        });
        if (same == byFont.end())
            byFont.append({widget->font(), text});
        else
            same->texts += text;
    }
    return byFont;
}

void Draw(const FontTexts& fontTexts, qreal pixelRatio)
{
    // The window's surface is premultiplied ARGB on X; glyphs are kept for
    // the kind of image they were drawn on, and for the scale they were
    // drawn at, which on a high-density screen is the window's pixel ratio.
    QImage scratch(ScratchSize, ScratchSize, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(pixelRatio);
    QPainter painter(&scratch);
    painter.setFont(fontTexts.font);
    painter.drawText(QPointF(0, ScratchSize), fontTexts.texts);
}

void DrawNext(QWidget* window, QList<FontTexts> rest)
{
    const QWindow* handle = window->windowHandle();
    if (rest.isEmpty() || (handle != nullptr && handle->isExposed()))
        return;
    Draw(rest.takeFirst(), window->devicePixelRatioF());
    QTimer::singleShot(0, window, [window, rest = std::move(rest)]() mutable {
        DrawNext(window, std::move(rest));
    });
}

} // namespace

void DrawGlyphsWhileMapped(QWidget& window)
{
    QTimer::singleShot(0, &window, [window = &window, all = TextsByFont(window)]() mutable {
        DrawNext(window, std::move(all));
    });
}

} // namespace tumblepick
