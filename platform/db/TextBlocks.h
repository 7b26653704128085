#pragma once

#include <QString>

#include <algorithm>

namespace platform::db {

// Short texts handed out as QStrings that share larger blocks, so that
// reading the values of a result as text costs a copy into the current block
// instead of an allocation per value. Each text is followed by a NUL, as a
// QString keeps its own. A block lives as long as any text taken from it (its
// QStrings share it); a text changed afterwards is copied first, as any shared
// QString is, or, once it alone holds its block, changed in room that no other
// text uses any more. The references the texts of a block will hold are taken
// at once when the block is made, and those left over given back when it is
// left, instead of one atomic step per text.
class TextBlocks {
public:
    TextBlocks() = default;
    TextBlocks(const TextBlocks&) = delete;
    TextBlocks& operator=(const TextBlocks&) = delete;
    ~TextBlocks() { GiveBackReserve(); }

    // Room for up to maxLength characters (and the NUL after them).
    char16_t* Room(qsizetype maxLength)
    {
        if (block_.size() - used_ < maxLength + 1)
            NewBlock(maxLength);
        // The raw pointer: the block is shared with the texts already taken,
        // and the room after them is written by no QString.
        return block_.data_ptr().data() + used_;
    }

    // The first length characters written in the last room given, as a QString
    // holding one of the block's reserved references.
    QString Take(qsizetype length)
    {
        QString::DataPointer& block = block_.data_ptr();
        char16_t* const text = block.data() + used_;
        text[length] = u'\0';
        used_ += length + 1;
        --reserve_;
        return QString(QString::DataPointer(block.d_ptr(), text, length));
    }

private:
    // Characters of a block: a few rows of a list; a longer text gets one of its own.
    static constexpr qsizetype kBlockSize = 2048;

    void NewBlock(qsizetype maxLength)
    {
        GiveBackReserve();
        block_ = QString(std::max(kBlockSize, maxLength + 1), Qt::Uninitialized);
        used_ = 0;
        // Each text takes at least its NUL: no more texts than characters.
        reserve_ = int(block_.size());
        block_.data_ptr().d_ptr()->ref_.fetchAndAddOrdered(reserve_);
    }

    void GiveBackReserve()
    {
        // The block itself still holds a reference, so this never frees it.
        if (reserve_ > 0)
            block_.data_ptr().d_ptr()->ref_.fetchAndSubOrdered(reserve_);
        reserve_ = 0;
    }

    QString block_;
    qsizetype used_ = 0;
    int reserve_ = 0;
};

}  // namespace platform::db
