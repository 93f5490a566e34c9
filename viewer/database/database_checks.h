#pragma once

namespace hoofline {

class Charts;
class Horses;

// The start-up load's checks that the index files agree with the files they point into, so a
// file cut short is refused at start, naming it, instead of failing at some look-ups later.

// Every race record number of CHART.MAP's searched records that a look-up can read (below
// 0x400000) lies inside CHART.IDX.
void CheckChartRecordNumbers(const Charts& charts);
// Every HORSE.MAP record number of horses 1 to 0x7FFFF that names a record (above 0) lies inside
// HORSE.IDX.
void CheckHorseRecordNumbers(const Horses& horses);

}  // namespace hoofline
