#pragma once

#include <optional>
#include <string>

#include "engine/display/Container.h"

struct Services;

// Filling the order cards of the advert dialogs: the stock rows, the discard card and the
// result card share their texts and icon.
namespace order_card {

// The template's markup with the first `token` replaced by value (unchanged without one).
std::string fillTemplate(std::string html, const std::string& token, const std::string& value);

// Sets a text child by path; a missing child is skipped.
void setText(const engine::Container& card, const std::string& path, const std::string& text);
// Sets a text child from markup.
void setHtml(const engine::Container& card, const std::string& path, const std::string& html);
// The company's rank letter in its colour.
void setRank(const engine::Container& card, const std::string& path, Services& services,
             int company);
// Empties the holder and gives it the genre icon of the company's suiting genre.
void setGenreIcon(const engine::Container& card, const std::string& path, Services& services,
                  int company);

// The texts and icon of a stock row: name_txt, rank_txt, reward_txt (from rewardTmp, "AAAA"
// the fee's money text), stock_txt (from stockTmp, "AA" the openings) and the icon holder.
void fillStockCard(const engine::Container& card, const std::string& iconPath, Services& services,
                   const std::string& rewardTmp, const std::string& stockTmp, int company,
                   int openings);

// "F ～ E", or one rank alone when both ends are the same; a missing end leaves the other.
std::string rankRange(const std::optional<std::string>& lowest,
                      const std::optional<std::string>& highest);

}  // namespace order_card
