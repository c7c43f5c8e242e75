#pragma once
// A label array held in memory for the result-label tests: each
// element's place and size in twips, visibility, caption and description, and
// a log of every element created and removed. Misuse the window's array would
// not survive (touching a missing element, creating one twice, removing
// element 0) is recorded in faults instead of crashing.

#include "ResultLabels.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace tumblepick::test {

struct FakeLabel
{
    int left = 2640;
    int top = 1080;
    int width = 3255;
    int height = 375;
    bool visible = false;
    QString text;
    QString description;
};

class FakeLabels : public LabelArrayOps
{
public:
    // Element 0 as the window builds it: hidden and empty at its place.
    FakeLabels() { elements.insert(0, FakeLabel{}); }

    void Create(std::int16_t i) override
    {
        if (i < 1 || elements.contains(i)) {
            faults << QStringLiteral("create %1").arg(i);
            return;
        }
        FakeLabel copy = elements.value(0);
        copy.visible = false;
        elements.insert(i, copy);
        log << QStringLiteral("create %1").arg(i);
    }
    void Remove(std::int16_t i) override
    {
        if (i < 1 || !elements.contains(i)) {
            faults << QStringLiteral("remove %1").arg(i);
            return;
        }
        elements.remove(i);
        log << QStringLiteral("remove %1").arg(i);
    }

    int Left(std::int16_t i) const override { return Read(i).left; }
    int Top(std::int16_t i) const override { return Read(i).top; }
    int Width(std::int16_t i) const override { return Read(i).width; }
    int Height(std::int16_t i) const override { return Read(i).height; }
    void SetLeft(std::int16_t i, int twips) override { Write(i).left = twips; }
    void SetTop(std::int16_t i, int twips) override { Write(i).top = twips; }
    void SetWidth(std::int16_t i, int twips) override { Write(i).width = twips; }
    void SetHeight(std::int16_t i, int twips) override { Write(i).height = twips; }
    void SetVisible(std::int16_t i, bool visible) override { Write(i).visible = visible; }
    void SetText(std::int16_t i, const QString& text) override { Write(i).text = text; }
    void SetDescription(std::int16_t i, const QString& text) override
    {
        Write(i).description = text;
    }
    void Empty(std::int16_t i) override
    {
        Write(i).text.clear();
        Write(i).description.clear();
    }

    QMap<std::int16_t, FakeLabel> elements;
    QStringList log;
    mutable QStringList faults;

private:
    const FakeLabel& Read(std::int16_t i) const
    {
        static const FakeLabel missing;
        const auto found = elements.constFind(i);
        if (found == elements.constEnd()) {
            faults << QStringLiteral("read %1").arg(i);
            return missing;
        }
        return *found;
    }
    FakeLabel& Write(std::int16_t i)
    {
        if (!elements.contains(i)) {
            faults << QStringLiteral("write %1").arg(i);
            return scratch;
        }
        return elements[i];
    }

    FakeLabel scratch;
};

} // namespace tumblepick::test
