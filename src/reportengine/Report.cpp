/*
 * Looks up items and embedded sections by name with a depth-first search through the layout. Item
 * lookup visits the page header, the page footer, then the body: its title, each group's header
 * then footer, the detail and the summary. Within each item it descends into the item's children
 * and into its embedded section, and returns the first match. The helper pairs call each other,
 * hence the forward declarations.
 */
#include "reportengine/Report.h"

#include "reportengine/ReportError.h"

namespace reportengine {

namespace {

// Declared ahead because findIn and findInSection call each other.
Item *findIn(std::vector<Item> &items, const QString &name);

Item *findInSection(Section &s, const QString &name)
{
    if (Item *i = findIn(s.title.items, name))
        return i;
    for (Group &g : s.groups) {
        if (Item *i = findIn(g.header.items, name))
            return i;
        if (Item *i = findIn(g.footer.items, name))
            return i;
    }
    if (Item *i = findIn(s.detail.items, name))
        return i;
    return findIn(s.summary.items, name);
}

Item *findIn(std::vector<Item> &items, const QString &name)
{
    for (Item &item : items) {
        // An item matching the name is returned before its children or embedded section are
        // searched, so a parent shadows a same-named descendant.
        if (item.name() == name)
            return &item;
        if (Item *i = findIn(item.children(), name))
            return i;
        if (item.section())
            if (Item *i = findInSection(*item.section(), name))
                return i;
    }
    return nullptr;
}

Section *sectionIn(std::vector<Item> &items, const QString &name);

Section *sectionInSection(Section &s, const QString &name)
{
    if (s.name == name)
        return &s;
    if (Section *f = sectionIn(s.title.items, name))
        return f;
    for (Group &g : s.groups) {
        if (Section *f = sectionIn(g.header.items, name))
            return f;
        if (Section *f = sectionIn(g.footer.items, name))
            return f;
    }
    if (Section *f = sectionIn(s.detail.items, name))
        return f;
    return sectionIn(s.summary.items, name);
}

Section *sectionIn(std::vector<Item> &items, const QString &name)
{
    // Item names are never compared here; items are only the way down to the sections they hold.
    for (Item &item : items) {
        if (Section *f = sectionIn(item.children(), name))
            return f;
        if (item.section())
            if (Section *f = sectionInSection(*item.section(), name))
                return f;
    }
    return nullptr;
}

} // namespace

Item *Report::findItem(const QString &name)
{
    // An empty name returns null at once, so unnamed items can never be found.
    if (name.isEmpty())
        return nullptr;
    if (Item *i = findIn(pageHeader.items, name))
        return i;
    if (Item *i = findIn(pageFooter.items, name))
        return i;
    return findInSection(body, name);
}

Item &Report::item(const QString &name)
{
    if (Item *i = findItem(name))
        return *i;
    throw ReportError(QStringLiteral("The report has no item named '%1'.").arg(name));
}

// Searches only the body and what it embeds; sections placed in the page header or footer are not
// reached.
Section *Report::findSection(const QString &name) { return sectionInSection(body, name); }

} // namespace reportengine
