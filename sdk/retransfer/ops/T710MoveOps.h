// Card movement: injection, the plain and improved moves, ejection,
// recycling, and where the card is.
#pragma once

namespace t710 {

int T710GetCardPosExOrg(int* position);
int T710ReversalOrg();
int T710RFIDInjectOrg(unsigned char station, unsigned char step);
int T710RFIDEjectOrg(unsigned char station, unsigned char step);
int T710CardMoveInner(unsigned char time_s, unsigned char mode);
int T710SyncCardChnlMoveRst(unsigned char target);
int T710SyncCardChnlEjectRst();
int T710CardMoveOrg(unsigned char dest);
int T710CardMoveImprOrg(unsigned char arg);
int T710PrintInjectNewOrg(unsigned char dest);
int T710PrintEjectOrg(unsigned char way);
int T710CardRecyclingOrg(unsigned char holding, unsigned char turnover, unsigned char recycling);
// The two recycling commands: recover on the right and eject on the left;
// recover on the left and eject on the right, in steps 0 and 1.
int T710RightRecoverToLeftEjectCardOrg();
int T710LeftRecoverToRightEjectCardOrg(unsigned char step);
int T710CardInjectStopOrg(unsigned char entrance);
int T710CardInjectPlusOrg(unsigned char entrance, unsigned char turnover);
int T710PreCardInjectOrg(unsigned char mode);
// Whether the three-in-one reader holds a card; with keepOpen the caller's
// open reader is used, else it is opened and closed here.
int T710ReaderHaveCardOrg(unsigned char* flag, int keepOpen);

}  // namespace t710
