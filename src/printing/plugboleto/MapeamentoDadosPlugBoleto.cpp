#include "src/printing/plugboleto/MapeamentoDadosPlugBoleto.h"

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/foundation/core/Formatacao.h"

#include <algorithm>

namespace korva::impressao::plugboleto {

namespace {

using enum TJSONTipoCampo;
using platform::db::FieldType;

// Dates, discount and fine are typed tpString, so they go out as the dataset shows them; only
// VALOR is tpMoney. An entry without a column still puts its key, with an empty string. The array
// order is the key order, so moving a line changes the object that is sent.
constexpr TDeDadosParaJSON kMapaBoleto[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
};

constexpr TDeDadosParaJSON kMapaImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

// A column counts by its declared type, not by its value: a BCD holding 10 is still fractional.
bool Fracionario(FieldType tipo) { return tipo == FieldType::Float || tipo == FieldType::BCD; }
bool Inteiro(FieldType tipo) { return tipo == FieldType::Integer || tipo == FieldType::LargeInt; }

// The column as the dataset shows it: numbers with the decimal comma and no
// grouping, dates as dd/mm/yyyy (and the time when it is not midnight).
QString TextoDoCampo(const platform::db::Field& campo)
{
    // The text has no grouping, so one replace is enough: 1234.5 becomes 1234,5. Text columns are
    // left alone, or "Av. Brasil" would turn into "Av, Brasil".
    QString texto = campo.AsString();
    if (!campo.IsNull() && platform::db::IsNumeric(campo.DataType()))
        texto.replace(u'.', u',');
    return texto;
}

Json Texto(const QString& texto) { return Json(texto.toStdString()); }

// The value for a key whose column is not in the dataset: empty text, false, 0 or, for dates,
// null, so that the key is still sent.
std::optional<Json> Padrao(TJSONTipoCampo tipo)
{
    switch (tipo) {
    case tpString:
        return Json("");
    case tpBoolean:
        return Json(false);
    case tpDate:
    case tpDateTime:
        return Json(nullptr);
    case tpNumeric:
    case tpInteger:
    case tpMoney:
        return Json(0);
    }
    return Json(nullptr);
}

}  // namespace

std::span<const TDeDadosParaJSON> MapaBoletoPlugBoleto() { return kMapaBoleto; }
std::span<const TDeDadosParaJSON> MapaImpressaoPlugBoleto() { return kMapaImpressao; }

const TDeDadosParaJSON* EntradaDaColuna(std::span<const TDeDadosParaJSON> mapa, const QString& coluna)
{
    for (const auto& entrada : mapa)
        if (QString::fromLatin1(entrada.NomeColunaDataSet).compare(coluna, Qt::CaseInsensitive) == 0)
            return &entrada;
    return nullptr;
}

std::optional<Json> ValorDoCampo(const TDeDadosParaJSON& entrada, const platform::db::DataSet& dados)
{
    const QString coluna = QString::fromLatin1(entrada.NomeColunaDataSet);
    // A missing column and an unsuitable one differ: the first gets the default, the second (a
    // money key on an integer column, say) returns empty and its key is left out.
    const platform::db::Field* campo = coluna.isEmpty() ? nullptr : dados.FindField(coluna);
    if (!campo)
        return Padrao(entrada.TipoDoCampoJSON);

    const FieldType tipo = campo->DataType();
    switch (entrada.TipoDoCampoJSON) {
    case tpString: {
        // Only the capital letter, as the service has always received it.
        QString texto = TextoDoCampo(*campo);
        texto.replace(QChar(0x00C1), u'A');
        return Texto(texto);
    }
    case tpNumeric:
        // A fractional column goes out as text with the comma, such as "2,5"; a whole one goes out
        // as a JSON number, such as 2.
        if (Fracionario(tipo))
            return Texto(TextoDoCampo(*campo));
        if (Inteiro(tipo))
            return Json(campo->AsLargeInt());
        return std::nullopt;
    case tpInteger:
        return Json(campo->AsLargeInt());
    case tpBoolean:
        return Json(campo->AsBoolean());
    case tpDate:
    case tpDateTime: {
        // Blank date text becomes null before AsDateTime is asked for a value.
        if (campo->AsString().trimmed().isEmpty())
            return Json(nullptr);
        const QString formato = entrada.TipoDoCampoJSON == tpDate ? QStringLiteral("dd-mm-yyyy")
                                                                  : QStringLiteral("dd-mm-yyyy\"T\"hh:nn:ss.zzz");
        return Texto(FormatDateTime(formato, campo->AsDateTime()));
    }
    case tpMoney:
        if (!Fracionario(tipo))
            return std::nullopt;
        return Texto(FormatFloat(QStringLiteral("#,##0.00"), campo->AsDecimal()));
    }
    return std::nullopt;
}

void PreencheObjeto(Json& objeto, std::span<const TDeDadosParaJSON> mapa, const platform::db::DataSet& dados)
{
    // A key the object already has keeps its place and gets the new value; a new key is appended
    // at the end, which is how the map's order reaches the JSON.
    for (const auto& entrada : mapa)
        if (auto valor = ValorDoCampo(entrada, dados))
            objeto[entrada.NomeColunaAPI] = std::move(*valor);
}

}  // namespace korva::impressao::plugboleto

namespace {

// Gives -1 for anything else. Only ASCII is accepted, so digits of other scripts, which
// QChar::isDigit would take, are refused.
int DigitoHexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The code of "\uXXXX" at `pos`; raises when the four digits are not hexadecimal.
char16_t CodigoEscape(const QString& texto, qsizetype pos)
{
    // Skips the backslash and the u. Near the end of the text mid returns fewer than four
    // characters, hence the size test below. For "00E1" the loop ends with 14 * 16 + 1 = 225,
    // which is á.
    const QString digitos = texto.mid(pos + 2, 4);
    int codigo = 0;
    for (QChar c : digitos) {
        const int d = DigitoHexa(c);
        if (d < 0)
            break;
        codigo = codigo * 16 + d;
    }
    if (digitos.size() != 4 || std::any_of(digitos.begin(), digitos.end(), [](QChar c) { return DigitoHexa(c) < 0; }))
        throw platform::EConvertError(QStringLiteral("'%1' não é um valor hexadecimal válido").arg(digitos));
    return static_cast<char16_t>(codigo);
}

bool EscapeEm(const QString& texto, qsizetype pos)
{
    // The length is tested first, so a position at the very end of the text may be asked about.
    return pos + 1 < texto.size() && texto[pos] == u'\\' && texto[pos + 1] == u'u';
}

}  // namespace

QString TFMXUtils::HexToString(const QString& H)
{
    // The prefix makes pos + 2 in CodigoEscape land on the first digit of H; characters past the
    // fourth are ignored.
    const QString escape = QStringLiteral("\\u") + H;
    const char16_t codigo = CodigoEscape(escape, 0);
    return QString(QChar(codigo));
}

QString TFMXUtils::ReplaceHexToString(const QString& H)
{
    QString resultado;
    resultado.reserve(H.size());
    for (qsizetype i = 0; i < H.size();) {
        if (!EscapeEm(H, i)) {
            resultado += H[i++];
            continue;
        }
        const char16_t codigo = CodigoEscape(H, i);
        i += 6;
        // A low surrogate is taken only directly after a high one. If the next escape is not a low
        // half, i stays on it and the next turn decodes it by itself.
        if (QChar::isHighSurrogate(codigo) && EscapeEm(H, i)) {
            const char16_t baixo = CodigoEscape(H, i);
            if (QChar::isLowSurrogate(baixo)) {
                resultado += QChar(codigo);
                resultado += QChar(baixo);
                i += 6;
                continue;
            }
        }
        // A surrogate without its pair codes no character.
        resultado += QChar::isSurrogate(codigo) ? QChar(QChar::ReplacementCharacter) : QChar(codigo);
    }
    return resultado;
}

QString TFMXUtils::RemoveAcento(const QString& AInputString)
{
    // This form splits á into a plus a combining mark; the mark is dropped and the a kept.
    // Compatibility characters are unfolded too, so º becomes o.
    const QString decomposto = AInputString.normalized(QString::NormalizationForm_KD);
    QString resultado;
    resultado.reserve(decomposto.size());
    for (QChar c : decomposto) {
        // A character beyond 16 bits is two code units here: the high half is dropped and the low
        // half gives the single "?".
        if (c.unicode() < 0x80)
            resultado += c;
        else if (c.category() != QChar::Mark_NonSpacing && !c.isHighSurrogate())
            resultado += u'?';
    }
    return resultado;
}
