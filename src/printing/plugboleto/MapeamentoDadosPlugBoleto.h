#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>
#include <span>

namespace platform::db {
class DataSet;
}

// The boleto web service takes each boleto as one flat JSON object. The maps
// say which column of the caller's titles dataset feeds each key and as which
// JSON type it goes out; their order is the order of the keys in the object.
namespace korva::impressao::plugboleto {

// Objects keep their keys in the order they were put.
using Json = nlohmann::ordered_json;

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One key of a map: the dataset column that feeds it (empty: none) and the
// JSON type of its value.
struct TDeDadosParaJSON {
    const char* NomeColunaDataSet;
    const char* NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

// The 58 keys of a boleto object, in order.
std::span<const TDeDadosParaJSON> MapaBoletoPlugBoleto();
// The one mapped key of a print request ("TipoImpressao").
std::span<const TDeDadosParaJSON> MapaImpressaoPlugBoleto();

// The entry of a column name, compared without case; null when none.
const TDeDadosParaJSON* EntradaDaColuna(std::span<const TDeDadosParaJSON> mapa, const QString& coluna);

// The value of an entry against the dataset's current row; empty when the
// key is left out (a money or numeric key on a column of another kind).
std::optional<Json> ValorDoCampo(const TDeDadosParaJSON& entrada, const platform::db::DataSet& dados);

// Puts every key of the map, in order, into the object.
void PreencheObjeto(Json& objeto, std::span<const TDeDadosParaJSON> mapa, const platform::db::DataSet& dados);

}  // namespace korva::impressao::plugboleto

// Text helpers of the web-service client.
class TFMXUtils {
public:
    // Every "\uXXXX" of the text becomes its character; a high and a low
    // surrogate in a row become the one character they code. Raises
    // EConvertError when the four characters are no hexadecimal digits.
    static QString ReplaceHexToString(const QString& H);
    // The character of four hexadecimal digits.
    static QString HexToString(const QString& H);
    // Letters lose their diacritics (á → a, Ç → C); any other character
    // outside ASCII becomes "?".
    static QString RemoveAcento(const QString& AInputString);
};
