#pragma once

// The Quarro module's file kinds and drag descriptions, shared by the core,
// its windows and the application's file handling.
namespace tessary_editor::quarro
{
inline constexpr const char* libraryFileExtension = ".qvro";
inline constexpr const char* programFileExtension = ".qvroprog";
inline constexpr const char* userUnitFileExtension = ".qvrounit";
inline constexpr const char* programRowDragDescription = "ProgramListDragItem";
inline constexpr const char* userRowDragDescription = "UserListDragItem";
} // namespace tessary_editor::quarro
