// A patch of clouds spread over the open cells round a point: big clouds, miscasts, items and
// bolts that burst into clouds.
#pragma once

// Clouds of the type and owner on about cells open cells grown from (x, y), each lasting
// 3 + three rolls of random2(power / 4) turns. Draws.
void spread_cloud(int cloud_type, int owner, int x, int y, int power, int cells);
