/*
 * Fills a company's card from the tables: fee, openings, name, coloured rank and genre icon.
 * fillStockCard does the whole card through the smaller setters, which look a child up by path and
 * do nothing if it is absent or of another type.
 */
#include "src/game/OrderCard.h"

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "src/common/MyUtil.h"
#include "src/services/BitMapMasta.h"
#include "src/services/Services.h"
#include "src/services/Tables.h"

namespace order_card {

std::string fillTemplate(std::string html, const std::string& token, const std::string& value) {
    // Only the first occurrence of the token is replaced; a second one would stay visible in the
    // text.
    return MyUtil::replaceFirst(std::move(html), token, value);
}

void setText(const engine::Container& card, const std::string& path, const std::string& text) {
    if (auto t = card.findAs<engine::TextField>(path)) t->text = text;
}

void setHtml(const engine::Container& card, const std::string& path, const std::string& html) {
    if (auto t = card.findAs<engine::TextField>(path)) t->setHtmlText(html);
}

void setRank(const engine::Container& card, const std::string& path, Services& services,
             int company) {
    auto t = card.findAs<engine::TextField>(path);
    if (!t) return;
    std::string rank = services.tables.getRank(company);
    t->text = rank;
    // The table supplies the colour bits and the OR makes it opaque: 0x3366CC becomes 0xFF3366CC.
    t->format.color = 0xFF000000u | Tables::getRankColor(rank);
}

void setGenreIcon(const engine::Container& card, const std::string& path, Services& services,
                  int company) {
    auto holder = card.findAs<engine::Container>(path);
    if (!holder) return;
    // Emptied first, so refilling a card replaces its icon instead of stacking another on top.
    holder->removeAllChildren();
    int genre = services.tables.getMatchPersonal(company);
    holder->addChild(std::make_shared<engine::Bitmap>(services.bitmaps.getGyoshuImg(genre)));
}

void fillStockCard(const engine::Container& card, const std::string& iconPath, Services& services,
                   const std::string& rewardTmp, const std::string& stockTmp, int company,
                   int openings) {
    const Tables& t = services.tables;
    std::string fee = MyUtil::converYenString(static_cast<double>(t.getHoushu(company)));
    // Pass the templates with their tokens still in place; an already filled text would keep its
    // old number.
    setHtml(card, "reward_txt", fillTemplate(rewardTmp, "AAAA", fee));
    setHtml(card, "stock_txt", fillTemplate(stockTmp, "AA", std::to_string(openings)));
    setText(card, "name_txt", t.getKigyouName(company));
    setRank(card, "rank_txt", services, company);
    setGenreIcon(card, iconPath, services, company);
}

std::string rankRange(const std::optional<std::string>& lowest,
                      const std::optional<std::string>& highest) {
    // "B" and "A" give "B ～ A", equal ranks give one, a single known rank stands alone, and none
    // gives an empty string.
    if (!lowest) return highest.value_or("");
    if (!highest || *lowest == *highest) return *lowest;
    return *lowest + " ～ " + *highest;
}

}  // namespace order_card
