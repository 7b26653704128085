/*
 * Checks a finished remittance file against rules picked by bank code and layout. The entry point
 * builds a short-lived checker, which takes its rules from the payment's fields, loads the lines
 * once and runs the length, header, trailer, count and total checks over that same list. Order
 * matters: the header step sets how many leading lines cannot be the trailer, and the trailer
 * read-back fills the result that the count and total steps both consult. Column positions are
 * 1-based in the field helpers, and a field that does not read as a number counts as a mismatch.
 */
#include "src/bankfiles/remessa/U_ValidaArquivoRemessa.h"

#include "host/host_api.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TrailersBradesco.h"
#include "src/bankfiles/remessa/TrailersBrasilHSBC.h"
#include "src/bankfiles/remessa/TrailersCnab240.h"
#include "src/bankfiles/remessa/TrailersItau.h"
#include "src/bankfiles/remessa/TrailersPagFor.h"
#include "src/bankfiles/remessa/TrailersPorSegmento.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCitiBank.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSafra.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoUnibanco.h"
#include "src/foundation/core/Formatacao.h"

#include <optional>

using korva::host::TF_Enviar_Pagamento_Banco;
using korva::host::TF_Enviar_Pagamento_Banco_Senha;

namespace {

enum class Cabecalho { Nenhum, Cnab240, Cnab500, Unibanco };
// FinalArquivo and RegistroLinha test the same column for the same value; they differ only in the
// message the user gets.
enum class Trailer { Nenhum, FinalArquivo, RegistroLinha, Cnab500, Unibanco, Citibank };
// TitulosLancamentos and Registros share one formula and differ in wording; Linhas counts the
// file's own lines, and Unibanco adds the control count instead of subtracting it.
enum class Contagem { Nenhuma, TitulosLancamentos, Registros, Linhas, Unibanco };

// What the check expects of a file, by bank and layout.
struct RegrasArquivo {
    // RegrasDoArquivo fills these fields by position and leaves the rest at their defaults.
    // Swapping the two ints would still compile, yet change the lengths expected of the lines.
    int tamanhoLinha = 0;
    int tamanhoTrailer = 0;  // > 0: only "PAY" and "TRL" lines are measured
    Cabecalho cabecalho = Cabecalho::Nenhum;
    Trailer trailer = Trailer::Nenhum;
    Contagem contagem = Contagem::Nenhuma;
    bool trailerPagFor = false;  // read back against the details
};

RegrasArquivo RegrasDoArquivo(int banco, const QString& leiaute)
{
    const bool cnab240 = leiaute == QStringLiteral("CNAB 240");
    switch (banco) {
    // For most of the banks listed here the layout name plays no part; only 237 looks at it before
    // choosing.
    case 1:
        return {240, 0, Cabecalho::Cnab240, Trailer::FinalArquivo, Contagem::TitulosLancamentos};
    case 237:
        if (leiaute == QStringLiteral("CNAB 500"))
            return {500, 0, Cabecalho::Cnab500, Trailer::Cnab500, Contagem::Linhas, true};
        if (cnab240)
            return {240, 0, Cabecalho::Cnab240, Trailer::RegistroLinha, Contagem::Registros};
        // Any other layout of bank 237 falls through to the rules by layout name below, which ask
        // for a line length and nothing else.
        break;
    case 341:
    case 356:
        return {240, 0, Cabecalho::Cnab240, Trailer::RegistroLinha, Contagem::Registros};
    case 399:
        return {240, 0, Cabecalho::Cnab240, Trailer::FinalArquivo, Contagem::Registros};
    case 33:
    case 756:
        return {240, 0, Cabecalho::Nenhum, Trailer::Nenhum, Contagem::Nenhuma};
    case 409:
        return {320, 0, Cabecalho::Unibanco, Trailer::Unibanco, Contagem::Unibanco};
    default:
        break;
    }
    if (cnab240)
        return {240};
    if (banco == 745)
        return {600, 100, Cabecalho::Nenhum, Trailer::Citibank, Contagem::Nenhuma};
    // "CNAB 400" gives a length of 400 with no header, trailer or count rule. A name matching none
    // of these ends with length 0, so the first line that is not empty is reported as having the
    // wrong size.
    for (int tamanho : {320, 400, 500, 600}) {
        if (leiaute == QStringLiteral("CNAB %1").arg(tamanho))
            return {tamanho};
    }
    return {0};
}

// The CNAB 240 layouts whose lot and file trailers are read back against the
// records of the file; none for the others.
const korva::remessa::RegrasLotesCnab240* RegrasDosTrailers(int banco)
{
    // A null result is what sends LeTrailers on to ConfereTrailersProprios, so a bank added here
    // no longer reaches its case there.
    switch (banco) {
    case 1:
        return &korva::remessa::RegrasLotesBancoDoBrasil();
    case 237:
        return &korva::remessa::bradesco::RegrasLotes();
    case 341:
        return &korva::remessa::itau::RegrasLotes();
    case 33:
        return &korva::remessa::RegrasLotesSantander();
    case 356:
        return &korva::remessa::RegrasLotesReal();
    case 399:
        return &korva::remessa::RegrasLotesHSBC();
    default:
        return nullptr;
    }
}

// The trailers of the layouts of their own read back against their records;
// agreeing for the layouts without such a reading.
korva::remessa::ConferenciaTrailers ConfereTrailersProprios(int banco, const QList<QByteArray>& linhas)
{
    // Each pair is the count result followed by the total result: VerificaContagem uses the first
    // and VerificaTotal the second.
    switch (banco) {
    case 422:
        return {korva::remessa::QuantidadeSafraConfere(linhas), korva::remessa::TotaisSafraConferem(linhas)};
    case 409:
        return {korva::remessa::QuantidadeUnibancoConfere(linhas), korva::remessa::TotalUnibancoConfere(linhas)};
    case 745:
        return {korva::remessa::QuantidadeCitiBankConfere(linhas), korva::remessa::TotalCitiBankConfere(linhas)};
    default:
        return {};
    }
}

// Characters Inicio.. of a line (1-based), as the check reads its fields.
QString Copia(const QByteArray& linha, int inicio, int quantidade)
{
    // Latin-1 maps one byte to one character, so the columns stay aligned whatever the bytes are.
    // A start past the end of the line gives an empty text, which Numero then turns into no value.
    return QString::fromLatin1(linha.mid(inicio - 1, quantidade));
}

// A field read as a whole number; none when it holds anything else, which the
// check counts as the record being wrong.
std::optional<qint64> Numero(const QByteArray& linha, int inicio, int quantidade)
{
    bool ok = false;
    // Padding spaces and leading zeros do not matter: "001" reads as 1. A field of blanks has no
    // value, rather than being 0.
    const qint64 valor = Copia(linha, inicio, quantidade).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(valor) : std::nullopt;
}

bool NumeroIgual(const QByteArray& linha, int inicio, int quantidade, qint64 esperado)
{
    const auto valor = Numero(linha, inicio, quantidade);
    return valor && *valor == esperado;
}

class VerificacaoArquivo {
public:
    VerificacaoArquivo(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha,
                       TEstadoRemessa& estado)
        : senha_(senha), estado_(estado)
    {
        // The bank and layout are read here, once, so the query must already stand on the payment
        // being checked.
        auto& pagamento = envio.Q_Pagamento();
        banco_ = pagamento.FieldByName("CODIGO_BANCO")->AsInteger();
        regras_ = RegrasDoArquivo(banco_, pagamento.FieldByName("LEIAUTE_PAGFOR")->AsString());
    }

    void Executa()
    {
        linhas_ = estado_.ArquivoRemessa.LeLinhas();
        VerificaTamanhos();
        // Without a good header the later steps would judge columns of a file that may be of
        // another layout, so they are skipped. A wrong line length, by contrast, does not stop the
        // check.
        if (!VerificaCabecalho())
            return;
        VerificaTrailer();
        LeTrailers();
        VerificaContagem();
        VerificaTotal();
    }

private:
    void Falha(const QString& mensagem)
    {
        platform::ui::MessageDlg(mensagem, platform::ui::mtInformation, platform::ui::mbOK);
        // The flag is only ever raised here, never put back to 0, so a caller that reads it as
        // this check's result has to clear it beforehand.
        estado_.ErroRemessa = 1;
    }

    bool LinhaComTamanhoErrado(const QByteArray& linha) const
    {
        if (regras_.tamanhoTrailer > 0) {
            if (linha.startsWith("PAY"))
                return linha.size() != regras_.tamanhoLinha;
            if (linha.startsWith("TRL"))
                return linha.size() != regras_.tamanhoTrailer;
            return false;
        }
        return linha.size() != regras_.tamanhoLinha;
    }

    void VerificaTamanhos()
    {
        for (qsizetype i = 0; i < linhas_.size(); ++i) {
            if (LinhaComTamanhoErrado(linhas_[i])) {
                Falha(QStringLiteral("Arquivo com erro na linha %1 (Tamanho inválido).\rTente gerá-lo novamente!")
                          .arg(i + 1));
                // Stops at the first wrong line, so a file generated with the wrong width brings
                // up one box and not one per line.
                return;
            }
        }
    }

    // An index past the end yields an empty line, whose fields have no value. A file that is empty
    // or cut short therefore fails the header comparison instead of being read out of bounds.
    QByteArray Linha(qsizetype indice) const { return indice < linhas_.size() ? linhas_[indice] : QByteArray(); }

    // False when the header is wrong: the check then ends.
    bool VerificaCabecalho()
    {
        switch (regras_.cabecalho) {
        case Cabecalho::Nenhum:
            linhasCabecalho_ = 0;
            return true;
        case Cabecalho::Cnab240:
            linhasCabecalho_ = 2;
            // Columns 1 to 3 carry the bank code and column 8 the record type: 0 for the file
            // header, 1 for the lot header on the next line. For bank 1 the first line has to
            // start with "001" and have 0 in column 8.
            if (!NumeroIgual(Linha(0), 1, 3, banco_) || !NumeroIgual(Linha(0), 8, 1, 0)) {
                Falha(QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!"));
                return false;
            }
            if (!NumeroIgual(Linha(1), 1, 3, banco_) || !NumeroIgual(Linha(1), 8, 1, 1)) {
                Falha(QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!"));
                return false;
            }
            return true;
        case Cabecalho::Cnab500:
            linhasCabecalho_ = 1;
            // The last six columns of the 500 hold the record's sequence number, which is 1 on the
            // first line.
            if (!NumeroIgual(Linha(0), 1, 1, 0) || !NumeroIgual(Linha(0), 495, 6, 1)) {
                Falha(QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!"));
                return false;
            }
            return true;
        case Cabecalho::Unibanco:
            linhasCabecalho_ = 1;
            if (!NumeroIgual(Linha(0), 1, 1, 0) || !NumeroIgual(Linha(0), 315, 6, 1)) {
                Falha(QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"));
                return false;
            }
            return true;
        }
        return true;
    }

    QString MensagemTrailerLinha() const
    {
        return QStringLiteral("Problemas com o registro Trailler(linha %1)! Tente gerá-lo novamente!")
            .arg(linhas_.size());
    }

    void VerificaTrailer()
    {
        if (regras_.trailer == Trailer::Nenhum)
            return;
        // With only header lines present, the last line is a header and must not be taken for the
        // trailer: a CNAB 240 file of two lines has none, since 2 is not greater than 2. This
        // relies on VerificaCabecalho having set linhasCabecalho_.
        const bool haTrailer = linhas_.size() > linhasCabecalho_;
        const QByteArray trailer = haTrailer ? linhas_.last() : QByteArray();
        const qint64 quantidadeLinhas = linhas_.size();
        const QString finalArquivo = QStringLiteral(
            "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
        const QString faltamLinhas = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
        switch (regras_.trailer) {
        case Trailer::Nenhum:
            break;
        case Trailer::FinalArquivo:
            if (!haTrailer || !NumeroIgual(trailer, 8, 1, 9))
                Falha(finalArquivo);
            break;
        case Trailer::RegistroLinha:
            if (!haTrailer || !NumeroIgual(trailer, 8, 1, 9))
                Falha(MensagemTrailerLinha());
            break;
        // The trailer's sequence number must equal the number of lines, so in a file of 12 lines
        // it reads 000012. It is compared only once the record type is right, which keeps the
        // outcome to one message.
        case Trailer::Cnab500:
            if (!haTrailer || !NumeroIgual(trailer, 1, 1, 9))
                Falha(finalArquivo);
            else if (!NumeroIgual(trailer, 495, 6, quantidadeLinhas))
                Falha(faltamLinhas);
            break;
        case Trailer::Unibanco:
            if (!haTrailer || !NumeroIgual(trailer, 1, 1, 9))
                Falha(MensagemTrailerLinha());
            else if (!NumeroIgual(trailer, 315, 6, quantidadeLinhas))
                Falha(faltamLinhas);
            break;
        // The number in columns 4 to 18 leaves out the trailer itself: a file of 10 lines must
        // state 9.
        case Trailer::Citibank:
            if (!haTrailer || !trailer.startsWith("TRL"))
                Falha(MensagemTrailerLinha());
            else if (!NumeroIgual(trailer, 4, 15, quantidadeLinhas - 1))
                Falha(faltamLinhas);
            break;
        }
    }

    void LeTrailers()
    {
        // This test comes first because bank 237 also has CNAB 240 rules, which would otherwise be
        // applied to its 500-column file. When no branch assigns a result, trailers_ keeps its
        // initial value.
        if (regras_.trailerPagFor) {
            trailers_ = korva::remessa::ConfereTrailerPagFor(linhas_);
        } else if (const auto* regras = RegrasDosTrailers(banco_)) {
            // Bank 237's other layouts are not CNAB 240; bank 033's headers
            // are not checked, its trailers are.
            if (regras_.cabecalho == Cabecalho::Cnab240 || banco_ == 33)
                trailers_ = korva::remessa::ConfereTrailersCnab240(linhas_, *regras);
        } else {
            trailers_ = ConfereTrailersProprios(banco_, linhas_);
        }
    }

    void VerificaContagem()
    {
        const double gerados = senha_.QuantidadeRegistrosGerados();
        const double controle = senha_.QuantidadeRegistrosControle();
        const double titulos = estado_.QuantidadeTitulosGerados;
        const QString titulosMensagem = QStringLiteral(
            "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
        // Each case joins its own count with the trailer read-back in one condition, so a file
        // failing both shows a single box.
        switch (regras_.contagem) {
        case Contagem::Nenhuma:
            // Trailers read back for a layout without counts of its own.
            if (!trailers_.QuantidadesConferem)
                Falha(titulosMensagem);
            break;
        case Contagem::TitulosLancamentos:
            if (gerados - controle != titulos || !trailers_.QuantidadesConferem)
                Falha(QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\r"
                                     "não confere com a quantidade gerada!"));
            break;
        // With 14 records generated, 4 of them control records, 10 titles are expected.
        case Contagem::Registros:
            if (gerados - controle != titulos || !trailers_.QuantidadesConferem)
                Falha(titulosMensagem);
            break;
        // The 2 stands for the header and the trailer: 12 lines match 10 titles.
        case Contagem::Linhas:
            if (double(linhas_.size() - 2) != titulos || !trailers_.QuantidadesConferem)
                Falha(titulosMensagem);
            break;
        case Contagem::Unibanco:
            if (gerados + controle != titulos || !trailers_.QuantidadesConferem)
                Falha(titulosMensagem);
            break;
        }
    }

    void VerificaTotal()
    {
        // Comparing the texts with two decimals ignores binary noise below the cent: 1500.1 and
        // 1500.1000001 both give "1500.10" and agree.
        const QString gerado = korva::FormatFloat(QStringLiteral("0.00"), senha_.ValorTotalGerado());
        const QString esperado = korva::FormatFloat(QStringLiteral("0.00"), senha_.ValorTotalPagamento());
        if (gerado != esperado || !trailers_.TotaisConferem)
            Falha(QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!"));
    }

    // Held by reference, so both objects must outlive the checker; ValidaArquivoRemessa ensures
    // this by using a temporary within one statement.
    TF_Enviar_Pagamento_Banco_Senha& senha_;
    TEstadoRemessa& estado_;
    int banco_ = 0;
    RegrasArquivo regras_;
    QList<QByteArray> linhas_;
    qsizetype linhasCabecalho_ = 0;
    korva::remessa::ConferenciaTrailers trailers_;
};

}  // namespace

void ValidaArquivoRemessa(TF_Enviar_Pagamento_Banco& FormEnvio, TF_Enviar_Pagamento_Banco_Senha& FormSenha,
                          TEstadoRemessa& Estado)
{
    VerificacaoArquivo(FormEnvio, FormSenha, Estado).Executa();
}
