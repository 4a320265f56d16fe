#pragma once
// Codes shared by the card objects and the program. Their numbers are written
// into card documents, so none of them may change. Each is int-based so that
// any stored number, known or not, is a valid value.

// Class of a card object.
enum ObjType : int {
    OBJ_NONE = -1,      // a bare ScenixPrototype
    OBJ_TEXT = 0,
    OBJ_LINE = 1,
    OBJ_SHAPE = 2,
    OBJ_PICTURE = 3,
    OBJ_BARCODE = 4,
    OBJ_UNUSED = -2     // asked for with the unused sub-kind 15; yields no object
};

// Sub-kind a card object is created with.
enum CanvasShape : int {
    SHAPE_LINE = 1,
    SHAPE_RECT = 2,
    SHAPE_ROUNDRECT = 3,
    SHAPE_ELLIPSE = 4,
    SHAPE_SIMPLE_TEXT = 5,
    SHAPE_COUNTER = 6,
    SHAPE_DATETIME = 7,
    SHAPE_PICTURE_FILE = 8,
    SHAPE_BARCODE_1D = 9,
    SHAPE_BARCODE_2D = 10,
    SHAPE_SIGNATURE = 11,
    SHAPE_FINGERPRINT = 12,
    SHAPE_CAMERA = 13,
    SHAPE_DATABASE_PICTURE = 14,
    SHAPE_UNUSED = 15,
    SHAPE_UHF_RFID = 16
};

// Position of a resize handle on the object's rectangle; also a hit-test result.
enum HandleDirect : int {
    HANDLE_TOP_LEFT = 0,
    HANDLE_TOP = 1,
    HANDLE_TOP_RIGHT = 2,
    HANDLE_RIGHT = 3,
    HANDLE_BOTTOM_RIGHT = 4,
    HANDLE_BOTTOM = 5,
    HANDLE_BOTTOM_LEFT = 6,
    HANDLE_LEFT = 7,
    HANDLE_CENTER = 8,
    HANDLE_NONE = 9
};

// Outline form of a shape; any other value gives no outline and hides the fill.
enum ClipPath_Shape : int {
    CLIP_ELLIPSE = 0,
    CLIP_RECT = 1,
    CLIP_ROUNDRECT = 2,
    CLIP_POLYGON = 3
};

// 0 is the design mode; every other value is treated alike (print work spaces use 1).
enum Paint_Mode : int {
    PAINT_DESIGN = 0,
    PAINT_PRINT = 1
};

// 0 hidden, 1 and 2 shown, above 2 stored without changing visibility.
enum SelectionHandleState : int {
    HANDLE_STATE_OFF = 0,
    HANDLE_STATE_INACTIVE = 1,
    HANDLE_STATE_ACTIVE = 2
};

enum SelectionDashRectState : int {
    DASH_STATE_OFF = 0,
    DASH_STATE_INACTIVE = 1,
    DASH_STATE_ACTIVE = 2
};

enum Text_Format : int {
    TEXT_SINGLE_LINE = 0,
    TEXT_PARAGRAPH = 1
};

enum Text_Output_Type : int {
    TEXT_OUTPUT_PLAIN = 0,
    TEXT_OUTPUT_PINYIN = 1
};

// Where a picture's image comes from. 5 and 6 are stored by the program for
// images taken from the bound table; 5 also uses the file-name rule.
enum Picture_Source : int {
    PICTURE_SOURCE_FILE = 0,
    PICTURE_SOURCE_CAMERA = 1,
    PICTURE_SOURCE_SIGNATURE = 2,
    PICTURE_SOURCE_FINGERPRINT = 3,
    PICTURE_SOURCE_DATABASE = 4,
    PICTURE_SOURCE_FILE_RULE = 5,
    PICTURE_SOURCE_TABLE_FIELD = 6,
    PICTURE_SOURCE_UHF_RFID = 7
};

// Placement of a picture's image in its box.
enum Picture_Mode : int {
    PICTURE_MODE_FIT = 0,
    PICTURE_MODE_FILL = 1
};

// Where the bytes of a UHF tag bank come from.
enum UHF_SOURCETYPE : int {
    UHF_SOURCE_HEX = 0,
    UHF_SOURCE_TEXT = 1,
    UHF_SOURCE_DATETIME = 2,
    UHF_SOURCE_COUNTER = 3,
    UHF_SOURCE_DATABASE = 4
};
