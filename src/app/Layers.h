// SPDX-License-Identifier: MIT
#pragma once

#include "kit/DrawLayers.h"

// Every draw layer of the game, in the order the pictures stack: a lower
// layer is drawn first, further back. Within one layer, push order decides.
namespace layers {

constexpr int Sky = 0;             // with the clouds and the trees
constexpr int TitlePicture = 0;    // the title, the logo and the credits
constexpr int Crosshair = 0;       // the bird's target, never seen
constexpr int Ground = 1;
constexpr int MainMenu = 1;        // the menu buttons, just over the title
constexpr int NestBack = 2;
constexpr int GrownBird = 2;       // behind the young while it grows
constexpr int HatchSpotBase = 3;   // + slot: just under that slot's hatchling
constexpr int HatchlingBase = 4;   // + slot
constexpr int Egg = 6;
constexpr int NestFront = 7;
constexpr int FlyingBird = 10;     // a grown bird leaving the nest
constexpr int Enemy = 10;
constexpr int ItemFarthest = 10;   // an item at the far edge of the pond
constexpr int ItemDepthSpan = 275; // the near edge lies this many layers nearer
constexpr int SplashFarthest = 80; // a splash at the far edge of the pond
constexpr int SplashDepthSpan = 275;
constexpr int BirdBody = 220;      // the neck shares it, drawn over the body
constexpr int Feather = 280;
constexpr int WaterVeil = 290;
constexpr int AimArrow = 290;      // after the veil: over the water
constexpr int BirdHead = 291;
constexpr int CarriedItem = 292;   // in the beak, over the head
constexpr int ScoreBoard = 295;
constexpr int TutorialPage = 295;
constexpr int HudButton = 296;     // menu and mute buttons, mistake marks
constexpr int EggCounter = 296;
constexpr int PauseVeil = 297;
constexpr int GameOverScreen = 297;
constexpr int PauseMenu = 298;
constexpr int ScoreText = 298;
constexpr int GameOverBoard = 298;
constexpr int PauseRow = 299;      // the highlight bars over the pause menu
constexpr int Dialog = 299;
constexpr int Options = 299;
constexpr int YearSign = 299;
constexpr int HudText = 299;       // egg count, board lines and volumes
constexpr int Top = DrawLayers::LayerCount - 1;  // dialog buttons, the tap prompt, score marks

}  // namespace layers
