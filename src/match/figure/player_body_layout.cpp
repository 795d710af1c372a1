/*
 * Builds the undressed body as a tree of joints with a picture on each part, and files the
 * renderers in PlayerBody so that CreateFigure can dress them by index. Legs hang from the hips,
 * and the arms and head from the torso. The order of the calls is the drawing order: the far arm
 * goes in before the shirt and the near arm last, so moving a call changes what covers what.
 */
#include "match/figure/player_body.h"

namespace pelmora {

namespace {

/// What differs between the two halves of the body.
struct Side {
    std::string name;
    int index;
    float hipX, shoulderX;
    float brightness;
    std::string_view glove;
};

// The index is the place in each PlayerBody pair, so far must stay 0 and near 1. The far limbs sit
// a little towards +x, the way he faces.
const Side kFar{"far", 0, 8, 14, 0.82f, "figure/glove-palm"};
const Side kNear{"near", 1, -7, -15, 1, "figure/glove-back"};

// The kits and limbs under assets/art are drawn to these measures.
constexpr float kHipHeight = 44, kShoulderHeight = 30, kNeckHeight = 35;
// Thigh and shin put the ankle 34 below the hip, which leaves 10 of the hip height of 44 for the
// foot.
constexpr float kThigh = 19, kShin = 15, kUpperArm = 16, kForearm = 10;
constexpr Vec3 kTearPlace{-1, 26, 0};
/// A little nearer the viewer, so that the ball covers the boot and the gloves.
constexpr Vec3 kBallPlace{42, 0, -1};

// These indices must agree with the order of kKitPictureOfPart, which picks the picture for each
// part.
constexpr int kFirstSleeve = 0, kShirt = 2, kWaist = 3, kFirstShortsLeg = 4;

// Without a picture name the renderer starts empty and waits for CreateFigure.
SpriteRenderer& AddPart(Object& joint, std::string name, std::string_view picture = {}, Vec3 place = Vec3(0)) {
    return joint.AddChild(std::move(name), place)
        .Add<SpriteRenderer>(picture.empty() ? Picture() : FindPicture(picture));
}

Object& AddLimb(Object& parent, const Side& side, const char* joint, Vec3 place) {
    Object& limb = parent.AddChild(side.name + joint, place);
    // The shade belongs to the limb's group and not to its parts, because SetSkinColor overwrites
    // the colour of the skin parts.
    if (side.brightness < 1) limb.Add<DrawGroup>().color = Color::Grey(side.brightness);
    return limb;
}

void AddLeg(PlayerBody& body, Object& hips, const Side& side) {
    // The far leg gets shorts 4 and sock 5, the near leg 6 and 7.
    const int shorts = kFirstShortsLeg + 2 * side.index, sock = shorts + 1;
    Object& hip = AddLimb(hips, side, "-hip", {side.hipX, 0, 0});
    body.m_SkinParts.emplace_back(AddPart(hip, "thigh", "figure/thigh"));
    Object& knee = hip.AddChild(side.name + "-knee", {0, -kThigh, 0});
    body.m_KitParts[sock] = AddPart(knee, "sock");
    body.m_Shoes[side.index] = AddPart(knee, side.name + "-ankle", "figure/shoe", {0, -kShin, 0});
    // Added after the knee, so that the shorts cover the top of the thigh and of the sock.
    body.m_KitParts[shorts] = AddPart(hip, "shorts");
}

void AddArm(PlayerBody& body, Object& torso, const Side& side) {
    const Vec3 wrist{0, -kForearm, 0};
    Object& shoulder = AddLimb(torso, side, "-shoulder", {side.shoulderX, kShoulderHeight, 0});
    body.m_SkinParts.emplace_back(AddPart(shoulder, "upper-arm", "figure/upper-arm"));
    Object& elbow = shoulder.AddChild(side.name + "-elbow", {0, -kUpperArm, 0});
    body.m_SkinParts.emplace_back(AddPart(elbow, "forearm", "figure/forearm"));
    body.m_SkinParts.emplace_back(AddPart(elbow, "hand", "figure/hand", wrist));
    body.m_Gloves[side.index] = AddPart(elbow, "glove", side.glove, wrist);
    body.m_Wrests[side.index] = AddPart(elbow, "wrist-band");
    body.m_KitParts[kFirstSleeve + side.index] = AddPart(shoulder, "sleeve");
    body.m_Arms[side.index] = AddPart(shoulder, "arm-band");
}

/// The expressions lie over the face, and the clips show them.
void AddHead(PlayerBody& body, Object& torso) {
    Object& head = torso.AddChild("head", {0, kNeckHeight, 0});
    body.m_HeadSprite = AddPart(head, "face");
    // The closed and the glad eyes count as skin, so their lids take the footballer's colour; the
    // mouths and the tear keep their own.
    body.m_SkinParts.emplace_back(AddPart(head, "eyes-shut", "figure/eyes-shut"));
    body.m_SkinParts.emplace_back(AddPart(head, "eyes-glad", "figure/eyes-glad"));
    AddPart(head, "mouth-shout", "figure/mouth-shout");
    AddPart(head, "mouth-wail", "figure/mouth-wail");
    AddPart(head, "tear", "figure/tear", kTearPlace);
}

}  // namespace

// Parts are added from the back to the front.
void BuildPlayerBody(Object& root) {
    auto& body = root.Add<PlayerBody>();
    root.Add<DrawGroup>();
    AddPart(root, "shadow", "figure/shadow");

    Object& hips = root.AddChild("figure").AddChild("body", {0, kHipHeight, 0});
    body.m_KitParts[kWaist] = AddPart(hips, "waist");
    AddLeg(body, hips, kFar);
    AddLeg(body, hips, kNear);

    Object& torso = hips.AddChild("torso");
    AddArm(body, torso, kFar);
    body.m_KitParts[kShirt] = AddPart(torso, "shirt");
    AddHead(body, torso);
    AddArm(body, torso, kNear);

    // The point hangs from the root, so a bend of the hips or torso does not shift a carried ball.
    body.m_BallPoint = root.AddChild("ball-point", kBallPlace);
    body.m_Animator = root.Add<Animator>("footballer");
}

}  // namespace pelmora
