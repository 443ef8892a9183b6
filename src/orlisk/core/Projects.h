#pragma once

#include "orlisk/core/Records.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace tessary_editor::orlisk::project
{
// Clears a record: not existing, no pattern present, tag "PROJ", name
// "Init Project"; the pattern images and the rest of the block stay.
void clearRecord(ProjectRecord& record);

// The project's name: block bytes 4-19 up to the first zero byte.
juce::String getProjectName(const ProjectRecord& record);

// Copies the record into slot n, selects n and refreshes the project page;
// nothing for n of 64 or more.
void setProject(const ProjectRecord& record, unsigned int n);

void cutProject(ProjectRecord& cutBuffer);
void copyProject();
void pasteProject(const ProjectRecord& cutBuffer);
void clearProject();
// One undo step that clears all 64 projects, then no project selections.
void resetAllProjects();
// The page's rename of the selected project: refused (false) when the text
// holds a non-ASCII character; cut to 12 characters.
bool renameSelectedProject(const juce::String& name);

// Refreshes and repaints the project page and posts a title refresh.
void refreshProjectView();

class ProjectAllClearAction : public juce::UndoableAction
{
public:
    ProjectAllClearAction();
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    std::unique_ptr<std::array<ProjectRecord, 64>> saved;
};

class ProjectDuplicateAction : public juce::UndoableAction
{
public:
    ProjectDuplicateAction(int source, int target, const ProjectRecord& newContent, const ProjectRecord& oldContent);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    int source;
    int target;
    std::unique_ptr<ProjectRecord> newContent;
    std::unique_ptr<ProjectRecord> oldContent;
};

class ProjectCopyAction : public juce::UndoableAction
{
public:
    explicit ProjectCopyAction(int n) : slot(n) {}
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    int slot;
};

class ProjectCutAction : public juce::UndoableAction
{
public:
    explicit ProjectCutAction(int slot);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    int slot;
    std::unique_ptr<ProjectRecord> snapshot;
};

class ProjectPasteAction : public juce::UndoableAction
{
public:
    ProjectPasteAction(int target, const ProjectRecord& newContent, const ProjectRecord& oldContent);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    int target;
    std::unique_ptr<ProjectRecord> newContent;
    std::unique_ptr<ProjectRecord> oldContent;
};

class ProjectClearAction : public juce::UndoableAction
{
public:
    ProjectClearAction(int slot, const ProjectRecord& content);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    int slot;
    std::unique_ptr<ProjectRecord> copy;
};

class ProjectChangeAction : public juce::UndoableAction
{
public:
    ProjectChangeAction(int slot, const ProjectRecord& before, const ProjectRecord& after);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    int slot;
    std::unique_ptr<ProjectRecord> before;
    std::unique_ptr<ProjectRecord> after;
};
} // namespace tessary_editor::orlisk::project
