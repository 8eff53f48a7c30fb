#pragma once
// The part of a list box that the content readers and the windows use: the
// items and the single selection. The hidden lists of the windows are plain
// HiddenListBox objects; the visible dark list (controls/) implements it too.
#include <QStringList>

namespace ludora {

class ListItems {
public:
    virtual ~ListItems() = default;
    virtual void Clear() = 0;
    virtual void Append(const QString& item) = 0;
    virtual int GetCount() const = 0;
    virtual QString Item(int index) const = 0; // empty when out of range
    virtual int ItemIndex() const = 0;         // -1: none
    virtual void SetItemIndex(int index) = 0;  // clamped to -1 .. count - 1
};

class HiddenListBox final : public ListItems {
public:
    void Clear() override {
        items_.clear();
        index_ = -1;
    }
    void Append(const QString& item) override { items_.append(item); }
    int GetCount() const override { return static_cast<int>(items_.size()); }
    QString Item(int index) const override { return items_.value(index); }
    int ItemIndex() const override { return index_; }
    void SetItemIndex(int index) override {
        index_ = index < -1 ? -1 : (index >= GetCount() ? GetCount() - 1 : index);
    }
    const QStringList& Items() const { return items_; }

private:
    QStringList items_;
    int index_ = -1;
};

} // namespace ludora
