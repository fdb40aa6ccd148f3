#pragma once

#include "reportengine/Item.h"

#include <QString>

#include <functional>
#include <vector>

namespace reportengine {

// A horizontal strip of a page: its design height in millimetres and its items. A band
// that grows takes the height its contents need (it can also shrink when items below
// are hidden); otherwise it keeps its design height. A band holding a section always
// follows the section. Items paint in the order they are listed (a filled rectangle
// hides what was listed before it).
//
// beforePrint runs before each printing of the band (each row for a detail band, each
// page for the page header and footer); it may change items' text, visibility, images.
struct Band
{
    double height = 0;
    bool grows = false;
    bool visible = true;
    QString name;
    std::vector<Item> items;
    std::function<void()> beforePrint;

    Band() = default;
    explicit Band(double heightMm, bool growsWithContents = false) : height(heightMm), grows(growsWithContents) {}

    Band &add(Item item)
    {
        items.push_back(std::move(item));
        return *this;
    }
    Band &add(std::vector<Item> more)
    {
        for (auto &i : more)
            items.push_back(std::move(i));
        return *this;
    }
    Band &operator<<(Item item) { return add(std::move(item)); }
    Band &operator<<(std::vector<Item> more) { return add(std::move(more)); }

    bool isEmpty() const { return height <= 0 && !grows; }
};

} // namespace reportengine
