#pragma once

#include "CDialog.h"
#include "CIdPool.h"

#include <array>
#include <string>
#include <vector>

class CJR4Editor;
class CQVListCtrl;

// The name editors of bins and categories: a list of names with their ids,
// "Add" (a new name takes the lowest free id of the range, or two for a
// category) and "Delete"; OK rebuilds the model's table from the list and
// drops the memberships of the deleted ids, Cancel leaves the model alone.
class CNameListEditor : public CDialog
{
public:
    static constexpr int kMaxName = 8;
    static constexpr int kMaxColumns = 4;

    // What differs between the three editors.
    struct Setup
    {
        const DialogTemplate& dialogTemplate;
        int editId;
        int addId;
        int deleteId;
        int listId;
        const char* namesTitle;
        // One id column for bins, two (source, destination) for categories.
        std::array<const char*, 2> idTitles;
        std::array<int, 2> idWidths;
        int idColumns;
        int poolSize;
        int firstId;
        int lastId;
        std::array<int, 2> deletedMarks;
        const char* blankMessage;
        const char* duplicateMessage;
        const char* selectMessage;
        const char* deleteOneQuestion;
        const char* deleteSeveralQuestion;
        // What the refusal of a name the stored text cannot hold calls it.
        const char* nameLabel;
    };

    // One row: the index text, the name and the id texts.
    struct Row
    {
        std::string index;
        std::string name;
        std::array<std::string, 2> ids;
    };

    CNameListEditor(int resourceId, const Setup& setup, CJR4Editor& model, std::array<bool, kMaxColumns>& descending,
                    QWidget* parent);

    // Set by every add and every confirmed delete.
    bool Changed() const { return changed_; }
    std::vector<Row> Rows() const;

    void OnAdd();
    void OnDelete();
    void OnColumnClick(int column);

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

    CJR4Editor& Model() const { return model_; }
    // The model's records as rows, in table order.
    virtual std::vector<Row> StoredRows() const = 0;
    // Replaces the model's table by the rows, in list order.
    virtual void StoreRows(const std::vector<Row>& rows) = 0;
    // Drops the membership record of a deleted id; mark tells the side.
    virtual void RemoveMembership(int id, int mark) = 0;

private:
    // OK, Cancel, Add and Delete: shaded green, dark-blue captions.
    void ShadeButtons();
    void SetUpList();
    void FillList();
    void AppendRow(const Row& row);
    void Renumber();
    bool AllocateIds(Row& row);
    void DeleteRow(int row);
    void ShowRows(const std::vector<Row>& rows);
    void OnListClick(int row);

    const Setup setup_;
    CJR4Editor& model_;
    std::array<bool, kMaxColumns>& descending_;
    CIdPool pool_;
    CQVListCtrl* list_;
    bool changed_ = false;
    bool sortLocked_ = false;
};
