// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/card_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace trickmere {

namespace {

// --- Suits ---------------------------------------------------------------------------------

constexpr std::string_view kRankLetters = "AKQJT98765432";
constexpr std::string_view kSuitLetters = "SCHD";

const QColor kBlack(0, 0, 0);

bool IsRed(char suit) {
    return suit == 'H' || suit == 'D';
}

QString SuitSymbol(char suit) {
    switch (suit) {
        case 'S':
            return QString(QChar(0x2660));
        case 'H':
            return QString(QChar(0x2665));
        case 'D':
            return QString(QChar(0x2666));
        default:
            return QString(QChar(0x2663));
    }
}

// The suit's outline from the DejaVu Sans glyph, scaled so that its ink is height tall and
// centred on the origin. Drawn as a path, so every size is exact and antialiased.
//
// The glyph's outline is read once for the whole program: a font engine made later (once a
// window has come and gone) can hand back an outline a thirty-second of a pixel wider, and the
// same card would come out a shade apart from one painted before.
QPainterPath SuitPath(char suit, qreal height) {
    static const std::array<QPainterPath, 4> kGlyphs = [] {
        QFont font("DejaVu Sans");
        font.setPixelSize(100);
        std::array<QPainterPath, 4> glyphs;
        for (int i = 0; i < 4; ++i)
            glyphs[std::size_t(i)].addText(0, 0, font, SuitSymbol("SHDC"[i]));
        return glyphs;
    }();
    const std::size_t at = std::string_view("SHDC").find(suit);
    if (at == std::string_view::npos)
        return QPainterPath();
    const QPainterPath& glyph = kGlyphs[at];
    const QRectF ink = glyph.boundingRect();
    if (ink.isEmpty())
        return glyph;
    const qreal scale = height / ink.height();
    QTransform t;
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(glyph);
}

void DrawSuit(QPainter& p, char suit, DeckColours deck, QPointF centre, qreal height, bool upsideDown) {
    p.save();
    p.translate(centre);
    if (upsideDown)
        p.rotate(180);
    p.fillPath(SuitPath(suit, height), SuitInk(suit, deck));
    p.restore();
}

// --- Faces ---------------------------------------------------------------------------------

constexpr qreal kW = 73, kH = 97;

QString RankText(char rank) {
    return rank == 'T' ? QStringLiteral("10") : QString(QChar(rank));
}

// The rank and a small suit in the top left corner; the caller turns the card for the other.
void DrawIndex(QPainter& p, char rank, char suit, DeckColours deck) {
    QFont font(rank == 'T' ? "DejaVu Sans Condensed" : "DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(rank == 'T' ? 13 : 14);
    if (rank == 'T')
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1.2);
    p.setFont(font);
    p.setPen(SuitInk(suit, deck));
    p.drawText(QRectF(0, 2, 16, 15), Qt::AlignHCenter | Qt::AlignTop, RankText(rank));
    DrawSuit(p, suit, deck, QPointF(8, 23), 9, false);
}

// Pip centres on a grid of three columns and up to seven rows, as cards are usually laid out.
struct Pip {
    qreal Column;  // 0 left, 1 middle, 2 right
    qreal Row;     // 0 top .. 1 bottom
};

std::vector<Pip> PipLayout(int value) {
    const qreal a = 1.0 / 3, b = 2.0 / 3;
    switch (value) {
        case 2:
            return {{1, 0}, {1, 1}};
        case 3:
            return {{1, 0}, {1, 0.5}, {1, 1}};
        case 4:
            return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
        case 5:
            return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
        case 6:
            return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
        case 7:
            return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
        case 8:
            return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
        case 9:
            return {{0, 0}, {2, 0}, {0, a}, {2, a}, {1, 0.5}, {0, b}, {2, b}, {0, 1}, {2, 1}};
        case 10:
            return {{0, 0}, {2, 0}, {1, 1.0 / 6}, {0, a}, {2, a},
                    {0, b}, {2, b}, {1, 5.0 / 6}, {0, 1}, {2, 1}};
        default:
            return {};
    }
}

void DrawPips(QPainter& p, int value, char suit, DeckColours deck) {
    // Inside the corner indices, so that no pip touches them.
    const qreal columns[3] = {24.5, kW / 2, kW - 24.5};
    const qreal top = 18, bottom = kH - 18;
    const qreal height = value >= 9 ? 12.5 : 14;
    for (const Pip& pip : PipLayout(value)) {
        const QPointF c(columns[int(pip.Column)], top + pip.Row * (bottom - top));
        // Pips below the middle stand on their heads, as on a printed card.
        DrawSuit(p, suit, deck, c, height, pip.Row > 0.5 + 1e-9);
    }
}

void DrawAce(QPainter& p, char suit, DeckColours deck) {
    const QPointF centre(kW / 2, kH / 2);
    if (suit == 'S') {
        // The ace of spades gets its traditional large ornamented pip.
        p.setPen(QPen(kBlack, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 23, 23);
        DrawSuit(p, suit, deck, centre, 34, false);
        p.setPen(QPen(QColor(255, 255, 255), 1.2));
        p.drawEllipse(centre + QPointF(0, -2), 5, 5);
        return;
    }
    DrawSuit(p, suit, deck, centre, 30, false);
}

// A court figure of our own: a portrait in the upper half of the frame, mirrored below.
void DrawPortrait(QPainter& p, char rank, char suit, DeckColours deck) {
    const bool red = IsRed(suit);
    const QColor robe = red ? QColor(190, 30, 30) : QColor(30, 60, 160);
    const QColor trim = red ? QColor(30, 60, 160) : QColor(190, 30, 30);
    const QColor gold(225, 175, 0);
    const QColor skin(250, 215, 175);
    const qreal cx = kW / 2, mid = kH / 2;

    // Shoulders and robe, with a gold collar.
    QPolygonF body;
    body << QPointF(18, mid) << QPointF(23, mid - 12) << QPointF(cx, mid - 15) << QPointF(kW - 23, mid - 12)
         << QPointF(kW - 18, mid);
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(robe);
    p.drawPolygon(body);
    p.setBrush(trim);
    QPolygonF sash;
    sash << QPointF(cx - 4, mid - 14.5) << QPointF(cx + 4, mid - 14.5) << QPointF(cx + 9, mid)
         << QPointF(cx + 1, mid);
    p.drawPolygon(sash);
    p.setBrush(gold);
    p.drawEllipse(QPointF(cx, mid - 14), 5.5, 2);

    // Head.
    p.setBrush(skin);
    p.drawEllipse(QPointF(cx, mid - 22), 5.5, 6.5);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx - 2.2, mid - 23), 0.8, 0.8);
    p.drawEllipse(QPointF(cx + 2.2, mid - 23), 0.8, 0.8);
    p.setPen(QPen(Qt::black, 0.7));
    p.drawLine(QPointF(cx - 1.5, mid - 19.5), QPointF(cx + 1.5, mid - 19.5));

    // Headgear tells the ranks apart: a tall crown, a diadem with hair, a feathered cap.
    p.setPen(QPen(Qt::black, 0.8));
    if (rank == 'K') {
        p.setBrush(QColor(120, 80, 40));
        p.drawChord(QRectF(cx - 5, mid - 20, 10, 9), 180 * 16, 180 * 16);  // beard
        QPolygonF crown;
        crown << QPointF(cx - 6, mid - 27) << QPointF(cx - 7, mid - 35) << QPointF(cx - 3.5, mid - 31)
              << QPointF(cx, mid - 37) << QPointF(cx + 3.5, mid - 31) << QPointF(cx + 7, mid - 35)
              << QPointF(cx + 6, mid - 27);
        p.setBrush(gold);
        p.drawPolygon(crown);
        p.setBrush(trim);
        p.drawEllipse(QPointF(cx, mid - 29.5), 1.2, 1.2);
    } else if (rank == 'Q') {
        p.setBrush(QColor(160, 100, 30));
        p.drawChord(QRectF(cx - 8, mid - 30, 16, 20), 0, 180 * 16);
        p.drawRect(QRectF(cx - 8, mid - 20, 3, 7));
        p.drawRect(QRectF(cx + 5, mid - 20, 3, 7));
        p.setBrush(skin);
        p.drawEllipse(QPointF(cx, mid - 22), 5, 6);
        QPolygonF diadem;
        diadem << QPointF(cx - 5, mid - 28) << QPointF(cx - 3, mid - 32) << QPointF(cx, mid - 30)
               << QPointF(cx + 3, mid - 32) << QPointF(cx + 5, mid - 28);
        p.setBrush(gold);
        p.drawPolygon(diadem);
    } else {
        QPolygonF cap;
        cap << QPointF(cx - 7, mid - 26) << QPointF(cx - 4, mid - 32) << QPointF(cx + 5, mid - 32)
            << QPointF(cx + 7, mid - 26);
        p.setBrush(trim);
        p.drawPolygon(cap);
        p.setPen(QPen(gold, 1.6));
        p.drawLine(QPointF(cx + 4, mid - 31), QPointF(cx + 11, mid - 37));
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(QColor(160, 100, 30));
        p.drawRect(QRectF(cx - 6.5, mid - 24, 2, 5));
        p.drawRect(QRectF(cx + 4.5, mid - 24, 2, 5));
    }

    // The suit beside the head.
    DrawSuit(p, suit, deck, QPointF(22, mid - 33), 8, false);
}

void DrawCourt(QPainter& p, char rank, char suit, DeckColours deck) {
    const QRectF frame(15.5, 10.5, kW - 31, kH - 21);
    p.setPen(QPen(SuitInk(suit, deck), 1));
    p.setBrush(QColor(255, 248, 225));
    p.drawRect(frame);
    p.save();
    p.setClipRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    DrawPortrait(p, rank, suit, deck);
    p.translate(kW, kH);
    p.rotate(180);
    DrawPortrait(p, rank, suit, deck);
    p.restore();
    p.setPen(QPen(SuitInk(suit, deck), 0.8));
    p.drawLine(QPointF(frame.left(), kH / 2), QPointF(frame.right(), kH / 2));
}

int RankValue(char rank) {
    switch (rank) {
        case 'A':
            return 14;
        case 'K':
            return 13;
        case 'Q':
            return 12;
        case 'J':
            return 11;
        case 'T':
            return 10;
        default:
            return rank - '0';
    }
}

QPixmap NewCanvas(QSize size, qreal dpr) {
    // The slack keeps a ratio worked out from a width in pixels from rounding up past it.
    QPixmap pixmap(int(std::ceil(size.width() * dpr - 1e-6)), int(std::ceil(size.height() * dpr - 1e-6)));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

CardArt::CardArt(qreal devicePixelRatio) : dpr_(devicePixelRatio) {}

const QPixmap& CardArt::Face(std::string_view code) {
    auto it = faces_.find(code);
    if (it != faces_.end())
        return it->second;
    QPixmap face = PaintFace(code, dpr_);
    if (face.isNull())
        return none_;
    codes_[face.cacheKey()] = std::string(code);
    return faces_.emplace(std::string(code), std::move(face)).first->second;
}

std::string_view CardArt::CodeOf(const QPixmap& picture) const {
    const auto it = codes_.find(picture.cacheKey());
    return it == codes_.end() ? std::string_view() : std::string_view(it->second);
}

void CardArt::SetDeckColours(DeckColours deck) {
    if (deck == deck_)
        return;
    deck_ = deck;
    sized_.clear();
}

QPixmap CardArt::Refined(const QPixmap& picture, QSize devicePixels) {
    const std::string_view code = CodeOf(picture);
    if (code.empty() || devicePixels.isEmpty())
        return picture;
    // The face as painted stays whenever it is enough: shrunk by the widget as before, it keeps
    // the table's look at its own size exactly.
    const bool larger = devicePixels.width() > picture.width() || devicePixels.height() > picture.height();
    if (!larger && deck_ == DeckColours::Two)
        return picture;
    const QSize size = larger ? devicePixels : picture.size();
    const SizedKey key{std::string(code), size.width(), size.height()};
    if (auto it = sized_.find(key); it != sized_.end())
        return it->second;
    // A window dragged through many sizes would otherwise keep a face for each of them.
    if (sized_.size() >= kSizedFaces)
        sized_.clear();
    const qreal ratio = qreal(size.width()) / kCardSize.width();
    QPixmap face = PaintFace(code, ratio, deck_);
    return sized_.emplace(key, std::move(face)).first->second;
}

QPixmap CardArt::PaintFace(std::string_view code, qreal dpr, DeckColours deck) {
    if (code.size() != 2 || kRankLetters.find(code[0]) == std::string_view::npos ||
        kSuitLetters.find(code[1]) == std::string_view::npos)
        return QPixmap();
    const char rank = code[0], suit = code[1];

    QPixmap pixmap = NewCanvas(kCardSize, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 5, 5);

    DrawIndex(p, rank, suit, deck);
    p.save();
    p.translate(kW, kH);
    p.rotate(180);
    DrawIndex(p, rank, suit, deck);
    p.restore();

    const int value = RankValue(rank);
    if (value == 14)
        DrawAce(p, suit, deck);
    else if (value > 10)
        DrawCourt(p, rank, suit, deck);
    else
        DrawPips(p, value, suit, deck);
    return pixmap;
}

const QPixmap& CardArt::Back() {
    if (back_.isNull())
        back_ = PaintBack(dpr_);
    return back_;
}

QPixmap CardArt::PaintBack(qreal dpr) {
    QPixmap pixmap = NewCanvas(kCardSize, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(0, 192, 0));
    p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 5, 5);
    QPainterPath inside;
    inside.addRoundedRect(QRectF(3, 3, kW - 6, kH - 6), 4, 4);
    p.fillPath(inside, QBrush(Qt::white, Qt::DiagCrossPattern));
    return pixmap;
}

QPixmap CardArt::PaintFlowArrow(int arrow, qreal dpr) {
    if (arrow < 1 || arrow > 4)
        return QPixmap();
    const QColor ground = arrow == 1   ? QColor(128, 0, 0)
                          : arrow == 2 ? QColor(0, 128, 128)
                          : arrow == 3 ? QColor(0, 128, 0)
                                       : QColor(128, 128, 0);
    // The canvas starts clear: the corners outside the rounded square show the table.
    QPixmap pixmap = NewCanvas(kArrowSize, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 160, 160), 2));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);

    // Drawn for arrow 1 (from the right seat down into the bottom seat, head pointing left),
    // then turned a quarter clockwise for each arrow after it, as play goes round the table.
    p.translate(16, 16);
    p.rotate(90.0 * (arrow - 1));
    p.translate(-16, -16);
    QPainterPath shaft;
    shaft.moveTo(22, 6);
    shaft.quadTo(23, 20.5, 12, 20.5);
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    QPolygonF head;
    head << QPointF(5, 20.5) << QPointF(13, 14.5) << QPointF(13, 26.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(head);
    return pixmap;
}

QIcon CardArt::WindowIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 32.0, size / 32.0);
        p.setPen(QPen(QColor(0, 90, 0), 1));
        p.setBrush(QColor(0, 170, 0));
        p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
        // Two fanned cards, the front one showing a spade.
        p.save();
        p.translate(16, 17);
        p.rotate(-14);
        p.setPen(QPen(QColor(60, 60, 60), 0.8));
        p.setBrush(QColor(200, 30, 30));
        p.drawRoundedRect(QRectF(-8, -11, 16, 22), 2, 2);
        p.rotate(24);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-7, -11, 16, 22), 2, 2);
        p.fillPath(SuitPath('S', 12).translated(1, 0), Qt::black);
        p.restore();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace trickmere
