#pragma once
// What a row component of InfiniteScroll_Sudoku offers: the row it shows, and a way to tell it
// a new row, on which it refreshes its own content.
namespace sudoku {

class ScrollRowItem {
public:
    virtual ~ScrollRowItem() = default;
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int row) = 0;
    // Takes `row` as the new row (ItemIndex reads it afterwards) and refreshes what it shows.
    virtual void SetRow(int row) = 0;
};

}  // namespace sudoku
