#pragma once
// How the choosers' table is written: object buttons with their option rules, and a layout that
// places the controls of one dialog on the resource grid row by row as they are added. Only the
// table's own files (chooser_table.cpp, chooser_moving_families.cpp) include this.

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "track/chooser_table.h"

namespace quenda::chooser_layout {

using Names = std::vector<std::string>;

// Object buttons get ids from here on, in the order of the table; pictures from FIRST_PICTURE_ID on.
inline constexpr int FIRST_OBJECT_ID = 1200;
inline constexpr int FIRST_PICTURE_ID = 2000;
// Object buttons in a row, unless a section says otherwise.
inline constexpr int BUTTONS_PER_ROW = 8;

inline const ChooserText DOCUMENTATION{"Documentation", "Dokumentation"};
inline const ChooserText DOCU{"Docu", "Doku"};
inline const ChooserText CANCEL{"Cancel", "Abbrechen"};
inline const ChooserText BACK{"<<", "<<"};
inline const ChooserText OK{"OK", "OK"};

// One object button of a family: the name it returns and how the dialog's options change it.
struct Obj {
    Obj(std::string objectName, std::string shown = "", int slopeColumn = 0, std::string version3d = "",
        bool asksAngle = false, bool onlyGerman = false)
        : name(std::move(objectName)), caption(std::move(shown)), slope(slopeColumn), name3d(std::move(version3d)),
          angle(asksAngle), germanOnly(onlyGerman) {}
    std::string name;              // "" = a button without an object
    std::string caption;           // "" = the name
    int slope = 0;
    std::string name3d;
    bool angle = false;
    bool germanOnly = false;
};

inline std::vector<Obj> plain(const Names& names) {
    std::vector<Obj> objs;
    for (const std::string& n : names) objs.push_back({n});
    return objs;
}

inline std::vector<Obj> sloped(const Names& names, int column) {
    std::vector<Obj> objs;
    for (const std::string& n : names) objs.push_back({n, "", column});
    return objs;
}

// A button whose caption names an object that the library lacks: it chooses nothing.
inline Obj blank(const std::string& caption) { return {"", caption}; }

inline std::vector<Obj> operator+(std::vector<Obj> a, const std::vector<Obj>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lays one dialog out on the resource grid, row by row, as its controls are added.
class Layout {
public:
    explicit Layout(ChooserDialog& dialog) : d_(dialog) {}

    ChooserControl& add(ChooserControl c) {
        d_.controls.push_back(std::move(c));
        return d_.controls.back();
    }
    ChooserControl& text(const ChooserText& t, int column = 0, int span = BUTTONS_PER_ROW) {
        ChooserControl c;
        c.kind = ChooserControlKind::Text;
        c.row = row_;
        c.column = column;
        c.span = span;
        c.text = t;
        return add(c);
    }
    void label(const ChooserText& t, int span = BUTTONS_PER_ROW) {
        text(t, 0, span);
        ++row_;
    }
    ChooserControl& push(int id, const ChooserText& t, ChooserAction action, int column) {
        ChooserControl c;
        c.id = id;
        c.row = row_;
        c.column = column;
        c.text = t;
        c.action = action;
        return add(c);
    }
    void open(int id, const ChooserText& t, int target, int column) {
        push(id, t, ChooserAction::Open, column).target = target;
    }
    void help(int id, const ChooserText& t, const std::string& page, int column) {
        push(id, t, ChooserAction::Help, column).page = page;
        if (d_.page.empty()) d_.page = page;
    }
    ChooserControl& picture(const std::string& object, int column) {
        ChooserControl c;
        c.id = nextPicture_++;
        c.kind = ChooserControlKind::Picture;
        c.row = row_;
        c.column = column;
        c.picture = object;
        return add(c);
    }
    ChooserControl& object(const Obj& o, int row, int column) {
        ChooserControl c;
        c.id = nextObject_++;
        c.row = row;
        c.column = column;
        const std::string& caption = o.caption.empty() ? o.name : o.caption;
        c.text = {o.germanOnly ? "" : caption, caption};
        c.action = ChooserAction::Object;
        c.name = o.name;
        c.slopeColumn = o.slope;
        c.name3d = o.name3d;
        c.asksAngle = o.angle;
        return add(c);
    }
    // Object buttons in rows of `perRow`, starting in `column`.
    void objects(const std::vector<Obj>& objs, int perRow = BUTTONS_PER_ROW, int column = 0) {
        for (std::size_t i = 0; i < objs.size(); ++i) {
            object(objs[i], row_ + static_cast<int>(i) / perRow, column + static_cast<int>(i) % perRow);
        }
        row_ += (static_cast<int>(objs.size()) + perRow - 1) / perRow;
    }
    void section(const ChooserText& t, const std::vector<Obj>& objs, int perRow = BUTTONS_PER_ROW) {
        label(t);
        objects(objs, perRow);
    }
    // Flat, Climbing (or Rising) and Descending, Flat set.
    void slopeOptions(bool rising = false) {
        ChooserControl flat;
        flat.id = CONTROL_FLAT;
        flat.kind = ChooserControlKind::Radio;
        flat.row = row_;
        flat.span = 2;
        flat.checked = true;
        flat.newGroup = true;
        flat.text = {"Flat", "Eben"};
        add(flat);
        ChooserControl up = flat;
        up.id = CONTROL_CLIMBING;
        up.column = 2;
        up.checked = false;
        up.newGroup = false;
        up.text = rising ? ChooserText{"Rising", "Steigend"} : ChooserText{"Climbing", "Steigend"};
        add(up);
        ChooserControl down = up;
        down.id = CONTROL_DESCENDING;
        down.column = 4;
        down.text = {"Descending", "Fallend"};
        add(down);
        ++row_;
    }
    int& row() { return row_; }
    void next() { ++row_; }

private:
    ChooserDialog& d_;
    int row_ = 0;
    int nextObject_ = FIRST_OBJECT_ID;
    int nextPicture_ = FIRST_PICTURE_ID;
};

inline ChooserDialog dialog(int id, const ChooserText& caption, const ChooserText& purpose) {
    ChooserDialog d;
    d.id = id;
    d.caption = caption;
    d.purpose = purpose;
    return d;
}

// The last row of a family dialog: documentation, "<<" back to `back`, Cancel.
inline void footer(Layout& l, int docId, const ChooserText& docText, const std::string& page, int backId, int back,
            int cancelId) {
    l.next();
    l.help(docId, docText, page, 0);
    l.open(backId, BACK, back, 1);
    if (cancelId != 0) l.push(cancelId, CANCEL, ChooserAction::Cancel, 2);
}

// The families of moving trains, roads and highways, in the order of the main dialog.
std::vector<ChooserDialog> movingFamilyDialogs();

}  // namespace quenda::chooser_layout
