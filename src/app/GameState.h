// SPDX-License-Identifier: MIT
#pragma once

// The screens of the game flow; stored as a plain int in Game::state.
namespace GameState {
constexpr int Title = 0;
constexpr int Playing = 1;
constexpr int YearCompleted = 2;
constexpr int GameOver = 3;
constexpr int MainMenu = 4;
constexpr int Tutorial = 5;
constexpr int Credits = 6;
constexpr int Options = 7;
constexpr int Paused = 8;
constexpr int ConfirmQuitToMenu = 9;
constexpr int ConfirmExit = 10;
constexpr int Count = 11;
}  // namespace GameState
