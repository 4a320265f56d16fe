/*
 * Builds a work space with an attribute container listening to its faces, and places objects on
 * those faces for the panel tests. The destructor takes this apart in a fixed order: container
 * first, then each face's undo steps, then its objects.
 */
#include "panel_fixture.h"

#include <QCoreApplication>

#include "design/face/AddCommand.h"
#include "design/face/Overlayer.h"
#include "face_fixture.h"
#include "scenix/scenixprototype.h"

// The range tests rely on the numeric order of the shape constants, and values that match no test
// end up as pictures.
int objTypeOf(int shape)
{
    if (shape == SHAPE_LINE)
        return OBJ_LINE;
    if (shape <= SHAPE_ELLIPSE)
        return OBJ_SHAPE;
    if (shape <= SHAPE_DATETIME)
        return OBJ_TEXT;
    if (shape == SHAPE_BARCODE_1D || shape == SHAPE_BARCODE_2D)
        return OBJ_BARCODE;
    return OBJ_PICTURE;
}

PanelFixture::PanelFixture()
{
    initLayerTypeLetters();
    bool landscape = true;
    ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1, true,
                                     &landscape, nullptr, nullptr, nullptr);
    ws->buildLayout({{3, 1}});
    container = std::make_unique<AttributeContainer>();
    container->setWorkSpace(ws.get());
    // Only faces present at this moment are connected, not a layer added later.
    for (Canvas* face : ws->cardType()->allFaces())
        QObject::connect(face->objManage(), &ObjManage::selectedObjChanged, container.get(),
                         &AttributeContainer::onSelectedObjChanged);
}

PanelFixture::~PanelFixture()
{
    // Destroying the receiver drops its connections, so clearing the faces below cannot signal
    // into it.
    container.reset();
    for (Canvas* face : ws->cardType()->allFaces()) {
        // Commands go first because AddCommand was given the object's pointer.
        face->objManage()->clearUndoStack();
        face->objManage()->clearAll();
        face->objManage()->deleteRemovedItems();
    }
}

ScenixPrototype* PanelFixture::add(int shape, Canvas* face, const QRectF& mm)
{
    if (!face)
        face = front();
    ScenixPrototype* o = makeObject(face, objTypeOf(shape), shape, mm);
    face->objManage()->pushCommand(new AddCommand(o, face));
    face->objManage()->clearUndoStack();
    // Lets a test see whether a later action sets the flag.
    o->setIsModified(false);
    return o;
}

void PanelFixture::select(const QVector<ScenixPrototype*>& objects)
{
    front()->clearSelection();
    for (ScenixPrototype* o : objects)
        o->setSelected(true);
}

void PanelFixture::clearSelection()
{
    front()->clearSelection();
}
