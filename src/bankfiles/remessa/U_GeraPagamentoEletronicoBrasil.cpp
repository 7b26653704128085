/*
 * Builds bank 001's CNAB 240 file for one payment. ExecucaoRemessa drives the layout: ValidaItem
 * refuses items the file can't carry, IniciaGravacao caches what the items need, and the Grava
 * methods write headers, items and trailers. The segments themselves are written by a function
 * that GravaHeaderLote picks from the lot's modality; it calls back through the LoteBrasil
 * interface for the segment prefix, the sequence and the output. The lot header therefore has to
 * come before the lot's items and trailer, which depend on the writer, number and modality it
 * stores.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBrasil.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Texto.h"

#include <QDateTime>

void GeraPagamentoEletronicoBrasil(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                   korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    korva::remessa::LeiauteBancoDoBrasil leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

namespace {

QString Texto(const platform::db::DataSet& dados, const char* campo)
{
    return dados.FieldByName(QString::fromLatin1(campo))->AsString();
}

}  // namespace

// What the item checks read, looked up once for the run.
struct LeiauteBancoDoBrasil::CamposValidacao {
    explicit CamposValidacao(const platform::db::DataSet& itens)
        : Tipo(itens, "TIPO"),
          SequencialItem(itens, "SEQUENCIAL_ITEM_PAGAMENTO"),
          Modalidade(itens, "MODALIDADE_PAGAMENTO"),
          Finalidade(itens, "FINALIDADE_DOC"),
          CampoLivre(itens, "CAMPO_LIVRE"),
          ReceitaBrutaAcumulada(itens, "VALOR_RECEITA_BRUTA_ACUMULADA")
    {
    }
    Coluna Tipo, SequencialItem, Modalidade, Finalidade, CampoLivre, ReceitaBrutaAcumulada;
};

// Constructor and destructor are defined here, after CamposValidacao is complete: the unique_ptr
// that owns it needs the full type to delete it, and the header only declares the name.
LeiauteBancoDoBrasil::LeiauteBancoDoBrasil() = default;
LeiauteBancoDoBrasil::~LeiauteBancoDoBrasil() = default;

OpcoesRemessa LeiauteBancoDoBrasil::Opcoes() const
{
    OpcoesRemessa opcoes;
    opcoes.Variante = VarianteRemessa::B;
    opcoes.Programa = QStringLiteral("PRG #7863");
    opcoes.ValidaCnpjCpf = false;
    opcoes.Modalidade = ModalidadeExigida::TodosItens;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    // What was written is checked against the payment's real total.
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

void LeiauteBancoDoBrasil::ValidaItem(ExecucaoRemessa& execucao)
{
    if (!validacao_)
        validacao_ = std::make_unique<CamposValidacao>(execucao.Itens());
    const CamposValidacao& c = *validacao_;
    const QString modalidade = c.Modalidade.Texto().trimmed();
    const QString finalidade = c.Finalidade.Texto().trimmed();
    const QString item = c.SequencialItem.Texto();

    // These pairings of modality and purpose apply to items of kind "D" only. For 30 and 31 the
    // purpose is tested first, and the free field only once the purpose is 98, so an item failing
    // both gets just the purpose message. Modality 04 with purpose 20 is refused, while 05 with 30
    // passes.
    if (c.Tipo.Texto() == QStringLiteral("D")) {
        if (modalidade == QStringLiteral("04") && finalidade != QStringLiteral("30"))
            execucao.Rejeita(QStringLiteral(
                "Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!"));
        if (modalidade == QStringLiteral("05") && finalidade == QStringLiteral("20"))
            execucao.Rejeita(QStringLiteral("Modalidade (credito em conta poupança) não deve ser utilizada com o "
                                            "seviço (pagamento de fornecedor)!"));
        if (modalidade == QStringLiteral("30") || modalidade == QStringLiteral("31")) {
            if (finalidade != QStringLiteral("98"))
                execucao.Rejeita(QStringLiteral("Modalidade (pagamento título BB/Outros) deve ser utilizada com o "
                                                "seviço (pagamento diversos)!"));
            else if (c.CampoLivre.Texto().isEmpty())
                execucao.Rejeita(QStringLiteral("Na Modalidade (pagamento título BB/Outros) deve ser informado os "
                                                "dados do Boleto (Campo Livre)!"));
        }
    }
    // An item outside every lot, or in a lot without segments, would be
    // missing from a file that is still sent.
    RejeitaSemFinalidade(execucao, finalidade, item);
    if (!modalidade.isEmpty() && !EscritorDaModalidadeBrasil(modalidade))
        execucao.Rejeita(QStringLiteral("Item %1: a modalidade de pagamento %2 não é gerada no arquivo do Banco do "
                                        "Brasil!")
                             .arg(item, modalidade));
    if (modalidade == QStringLiteral("18") && c.ReceitaBrutaAcumulada.Valor().IsZero())
        execucao.Rejeita(QStringLiteral("Item %1: DARF Simples sem a receita bruta acumulada!").arg(item));
}

void LeiauteBancoDoBrasil::IniciaGravacao()
{
    auto& execucao = Execucao();
    // Values that stay the same for the whole run are formatted once. The LoteBrasil accessors
    // return references to these members, so they must be filled before the first segment is
    // written.
    dataPagamento_ = DataDDMMAAAA(execucao.DataPagamento());
    codigoBancoParametro_ = Texto(execucao.Envio().Q_Parametro(), "CODIGO_BANCO");
    campos_.emplace(execucao.Itens());
    valores_ = CamposValoresItem::Resolve(execucao.Itens());
}

void LeiauteBancoDoBrasil::GravaItem()
{
    // Items of a modality without segments are refused before anything is
    // written.
    if (!escritor_)
        throw platform::Exception(
            QStringLiteral("A modalidade de pagamento %1 não é gerada no arquivo do Banco do Brasil!").arg(modalidadeLote_));
    IniciaItem();
    const ValoresItem valores = CalculaValoresItem(valores_, Execucao().DataPagamento(), Execucao().Hoje());
    // The layout passes itself as the LoteBrasil the writer works on. That base is private, so the
    // conversion is possible here, inside the class, but not for outside callers.
    escritor_(*this, *campos_, valores);
    FimDoItem(valores.Bruto);
}

QString LeiauteBancoDoBrasil::InicioSegmento(const QString& banco, QChar letra) const
{
    // The first 14 positions of a segment: bank 3, lot 4, record type 1, sequence 5, letter 1. The
    // writer supplies the remaining 226.
    RegistroRemessa r;
    r.N(banco, 3).N(numeroLote_, 4).N(QStringLiteral("3"), 1).N(QString::number(SequenciaDetalhe()), 5).A(letra, 1);
    return r.Texto();
}

// Positions 18-102 of the file and lot headers: the company, its agreement,
// agency and account, its name.
QString LeiauteBancoDoBrasil::InscricaoContaEmpresa() const
{
    const auto& p = Execucao().Envio().Q_Parametro();
    const QString digitoConta = Texto(p, "DIGITO_CONTA");
    RegistroRemessa r;
    // The widths must add up to 85, since both headers insert the result as a single 85-position
    // field. The agreement is cut to nine characters, padded with zeros on the left and followed
    // by the fixed "0126": "12345" becomes "0000123450126", and the rest of its 20 positions is
    // filler.
    r.N(TipoInscricao(Texto(p, "TIPO_INSCRICAO_EMPRESA")), 1)
        .N(Copia(SomenteNumeros(Texto(p, "CNPJ_EMPRESA")), 1, 14), 14)
        .A(CompletaZerosEsquerda(Copia(Texto(p, "CODIGO_CONVENIO_PAGAMENTO"), 1, 9), 9) + QStringLiteral("0126"), 20)
        .N(Copia(Texto(p, "CODIGO_AGENCIA"), 1, 5), 5)
        .A(Copia(Texto(p, "DIGITO_AGENCIA"), 1, 1), 1)
        .N(Copia(Texto(p, "NUMERO_CONTA"), 1, 12), 12)
        .A(MaiusculasAscii(Copia(digitoConta, 1, 1)), 1)
        .A(MaiusculasAscii(Copia(digitoConta, 2, 1)), 1)
        .A(TextoCampo(Texto(p, "RAZAO_SOCIAL_EMPRESA"), 30), 30);
    return r.Texto();
}

void LeiauteBancoDoBrasil::GravaHeaderArquivo()
{
    // One reading of the clock serves both date and time, so the two can't fall on different sides
    // of midnight.
    const QDateTime agora = platform::Clock::Now();
    RegistroRemessa r;
    r.A(QStringLiteral("001"), 3)
        .N(QStringLiteral("0000"), 4)
        .N(QStringLiteral("0"), 1)
        .X(9)
        .A(InscricaoContaEmpresa(), 85)
        .A(QStringLiteral("BANCO DO BRASIL"), 30)
        .X(10)
        .N(QStringLiteral("1"), 1)
        .N(DataDDMMAAAA(agora.date()), 8)
        .N(agora.time().toString(QStringLiteral("HHmmss")), 6)
        .N(Texto(Execucao().Envio().Q_Pagamento(), "NUMERO_PAGAMENTO"), 6)
        .N(QStringLiteral("030"), 3)
        .N(QStringLiteral("00000"), 5)
        .X(20)
        .X(20)
        .X(11)
        .X(3)
        .N(QStringLiteral("000"), 3)
        .X(2)
        .X(10);
    Registra(r.Texto());
}

void LeiauteBancoDoBrasil::GravaHeaderLote()
{
    const auto& lote = Execucao().Envio().Q_Lote();
    // Modality and number are kept as text for the segments and the lot trailer, and the writer is
    // looked up once per lot rather than once per item.
    modalidadeLote_ = Texto(lote, "MODALIDADE_PAGAMENTO");
    numeroLote_ = Texto(lote, "NUMERO_LOTE");
    escritor_ = EscritorDaModalidadeBrasil(modalidadeLote_);
    const auto& p = Execucao().Envio().Q_Parametro();
    RegistroRemessa r;
    r.A(QStringLiteral("001"), 3)
        .N(numeroLote_, 4)
        .N(QStringLiteral("1"), 1)
        .A(QStringLiteral("C"), 1)
        .N(Texto(lote, "FINALIDADE_DOC"), 2)
        .N(modalidadeLote_, 2)
        .N(QStringLiteral("020"), 3)
        .X(1)
        .A(InscricaoContaEmpresa(), 85)
        .X(40)
        .A(TextoCampo(Texto(p, "ENDERECO"), 30), 30)
        .X(5)
        .X(15)
        .A(TextoCampo(Texto(p, "CIDADE"), 20), 20)
        .N(Texto(p, "CEP"), 5)
        .N(Texto(p, "COMPLEMENTO_CEP"), 3)
        .A(TextoCampo(Texto(p, "UF"), 2), 2)
        .X(18);
    Registra(r.Texto());
}

void LeiauteBancoDoBrasil::GravaTrailerLote()
{
    // Only lots of modality 30 or 31 carry six zeros in the field before the closing filler.
    const bool boleto = modalidadeLote_ == QStringLiteral("30") || modalidadeLote_ == QStringLiteral("31");
    RegistroRemessa r;
    r.A(QStringLiteral("001"), 3)
        .N(numeroLote_, 4)
        .N(QStringLiteral("5"), 1)
        .X(9)
        .N(QString::number(RegistrosLote()), 6)
        .N(FormataCentavos(SomaLote(), 18), 18)
        .N(QString(), 18)
        .A(boleto ? QStringLiteral("000000") : QString(), 6)
        .X(175);
    Registra(r.Texto());
}

void LeiauteBancoDoBrasil::GravaTrailerArquivo()
{
    const auto& lote = Execucao().Envio().Q_Lote();
    RegistroRemessa r;
    // The number of lots is taken from the lot query, which has no row to read when it is empty.
    // The cast on the record count selects the integer overload of QString::number; the floating
    // one would print 1234567 as 1.23457e+06.
    r.A(QStringLiteral("001"), 3)
        .N(QStringLiteral("9999"), 4)
        .N(QStringLiteral("9"), 1)
        .X(9)
        .N(lote.IsEmpty() ? QString() : Texto(lote, "QTDE_LOTES"), 6)
        .N(QString::number(qint64(QuantidadeRegistros())), 6)
        .N(QStringLiteral("000000"), 6)
        .X(205);
    Registra(r.Texto());
}

}  // namespace korva::remessa
