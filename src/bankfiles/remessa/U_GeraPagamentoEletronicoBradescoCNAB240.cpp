/*
 * Builds the CNAB 240 remittance of bank 237 for one payment. The entry function creates a layout
 * and hands it to ExecucaoRemessa, which drives it through the hooks overridden here: ValidaItem
 * screens the items, and the Grava methods turn the host's parameter, payment, lot and item
 * queries into 240-position records passed to Registra. GravaHeaderLote stores the lot's number
 * and modality, which the item and lot trailer records reuse, so it has to run before them. The
 * counts and sums in the trailers come from LotesCNAB240.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBradescoCNAB240.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/ChecagensBradesco.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

#include <QDateTime>

void GeraPagamentoEletronicoBradescoCNAB240(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                            korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    // Each run gets a new layout, because the fields cached in campos_ and checagem_ belong to
    // this run's item query and must not be carried into another.
    korva::remessa::LeiauteBradescoCNAB240 leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

using namespace bradesco240;

QString LeiauteBradescoCNAB240::VersaoLote(const QString& modalidade)
{
    // The empty result doubles as a test: ValidaItem refuses the item and GravaHeaderLote throws.
    // "05", for example, is in none of the lists. A modality added here needs a look at GravaItem
    // too, where whatever its branches don't name is written as segment N.
    if (Em(modalidade, {"01", "02", "03", "41", "43", "44", "45", "47"}))
        return QStringLiteral("045");
    if (Em(modalidade, {"30", "31"}))
        return QStringLiteral("040");
    if (Em(modalidade, {"11", "16", "17", "18", "21", "22", "23", "24"}))
        return QStringLiteral("012");
    return {};
}

OpcoesRemessa LeiauteBradescoCNAB240::Opcoes() const
{
    OpcoesRemessa opcoes;
    opcoes.Variante = VarianteRemessa::B;
    opcoes.Programa = QStringLiteral("PRG GeraPagamentoEletronicoBradescoCNAB240");
    opcoes.ValidaCnpjCpf = false;
    opcoes.Modalidade = ModalidadeExigida::TodosItens;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    // The written total is compared with the payment's, so that a payment
    // whose items did not all reach the file is never marked sent.
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

void LeiauteBradescoCNAB240::ValidaItem(ExecucaoRemessa& execucao)
{
    // Resolved on the first item only. The sets hold fields, not values, so they go on serving as
    // the query moves from item to item.
    if (!campos_)
        campos_ = CamposItem::Resolve(execucao.Itens());
    if (!checagem_)
        checagem_ = CamposChecagemBradesco::Resolve(execucao.Itens());
    const CamposItem& c = *campos_;
    const QString modalidade = c.Modalidade->AsString().trimmed();
    const auto rejeita = [&](const QString& mensagem) { execucao.Rejeita(mensagem); };
    ChecaItemBradesco(*checagem_, {"03", "41", "43", "44"}, rejeita);

    // Items that could not reach the file are refused, naming item and
    // modality: the run never sends a payment without them.
    const QString item = (c.Tipo->AsString() + c.SequencialItem->AsString()).trimmed();
    // The messages name an item by kind and sequence: kind "D" and sequence 15 give "D15".
    if (Vazio(c.Finalidade->AsString()))
        rejeita(QStringLiteral("O item %1 (modalidade %2) não tem finalidade do DOC e ficaria fora do arquivo!")
                    .arg(item, modalidade));
    if (!modalidade.isEmpty() && VersaoLote(modalidade).isEmpty())
        rejeita(QStringLiteral("O item %1: a modalidade de pagamento %2 não é gerada no leiaute Bradesco CNAB 240!")
                    .arg(item, modalidade));
    if (modalidade == QStringLiteral("18") && CentavosDoCampo(*c.ReceitaBruta) == 0)
        rejeita(QStringLiteral("O item %1 (modalidade 18, DARF Simples) não tem a receita bruta acumulada!").arg(item));
}

void LeiauteBradescoCNAB240::IniciaGravacao()
{
    // ValidaItem may have filled this already. GravaItem dereferences campos_ without a test, so
    // it must be set by now in either case.
    if (!campos_)
        campos_ = CamposItem::Resolve(Execucao().Itens());
}

void LeiauteBradescoCNAB240::EmpresaEConta(RegistroRemessa& r, bool convenioInteiro) const
{
    const auto& p = Execucao().Envio().Q_Parametro();
    const auto t = [&](const char* nome) { return p.FieldByName(QString::fromLatin1(nome))->AsString(); };
    // The agreement code takes 20 positions in both headers, but only the file header
    // (convenioInteiro true) carries it whole; the lot header keeps its first nine characters.
    // DIGITO_CONTA is split over two one-character fields: "12" gives "1", then "2". A width
    // changed here shifts the rest of both headers.
    const QString convenio = t("CODIGO_CONVENIO_PAGAMENTO");
    const QString digitoConta = t("DIGITO_CONTA");
    r.N(TipoInscricao(t("TIPO_INSCRICAO_EMPRESA")), 1)
        .N(Copia(SomenteNumeros(t("CNPJ_EMPRESA")), 1, 14), 14)
        .A(convenioInteiro ? convenio : Copia(convenio, 1, 9), 20)
        .N(Copia(t("CODIGO_AGENCIA"), 1, 5), 5)
        .A(Copia(t("DIGITO_AGENCIA"), 1, 1), 1)
        .N(Copia(t("NUMERO_CONTA"), 1, 12), 12)
        .A(MaiusculasAscii(Copia(digitoConta, 1, 1)), 1)
        .A(MaiusculasAscii(Copia(digitoConta, 2, 1)), 1)
        .A(MaiusculoSemAcento(Copia(t("RAZAO_SOCIAL_EMPRESA"), 1, 30)), 30);
}

void LeiauteBradescoCNAB240::GravaHeaderArquivo()
{
    const auto& pagamento = Execucao().Envio().Q_Pagamento();
    const QDateTime agora = platform::Clock::Now();
    const bool pix = pagamento.FieldByName(QStringLiteral("REMESSA_PIX"))->AsInteger() == 1;
    // These 17 positions and the 85 of EmpresaEConta put the bank's name at position 103; the
    // fields after it fill the record up to 240.
    RegistroRemessa r;
    r.N(QStringLiteral("237"), 3).N(QStringLiteral("0000"), 4).N(QStringLiteral("0"), 1).X(9);
    EmpresaEConta(r, true);
    r.A(QStringLiteral("BANCO BRADESCO"), 30)
        .X(10)
        .N(QStringLiteral("1"), 1)
        .N(DataDDMMAAAA(Execucao().Hoje()), 8)
        .N(agora.time().toString(QStringLiteral("HHmmss")), 6)
        .N(FloatToStr(pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO"))->AsFloat()), 6)
        .N(QStringLiteral("089"), 3)
        .N(QStringLiteral("01600"), 5)
        .A(pix ? QStringLiteral("PIX") : QString(), 20)
        .X(20)
        .X(29);
    Registra(r.Texto());
}

void LeiauteBradescoCNAB240::GravaHeaderLote()
{
    const auto& lote = Execucao().Envio().Q_Lote();
    const auto& p = Execucao().Envio().Q_Parametro();
    const auto t = [&](const char* nome) { return p.FieldByName(QString::fromLatin1(nome))->AsString(); };
    // GravaItem and GravaTrailerLote use these copies, so segments and trailer repeat the number
    // written in this header.
    numeroLote_ = lote.FieldByName(QStringLiteral("NUMERO_LOTE"))->AsString();
    modalidadeLote_ = lote.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString();
    const QString versao = VersaoLote(modalidadeLote_);
    if (versao.isEmpty())
        // Items of such modalities are refused before anything is written.
        throw platform::Exception(QStringLiteral("A modalidade de pagamento ") + modalidadeLote_
                                  + QStringLiteral(" não é gerada no leiaute Bradesco CNAB 240!"));

    RegistroRemessa r;
    r.N(QStringLiteral("237"), 3)
        .N(numeroLote_, 4)
        .N(QStringLiteral("1"), 1)
        .A(QStringLiteral("C"), 1)
        .N(lote.FieldByName(QStringLiteral("FINALIDADE_DOC"))->AsString(), 2)
        .N(modalidadeLote_, 2)
        .N(versao, 3)
        .X(1);
    EmpresaEConta(r, false);
    r.X(40)
        .A(MaiusculoSemAcento(Copia(t("ENDERECO"), 1, 30)), 30)
        .X(5)
        .X(15)
        .A(MaiusculoSemAcento(Copia(t("CIDADE"), 1, 20)), 20)
        .N(t("CEP"), 5)
        .N(t("COMPLEMENTO_CEP"), 3)
        .A(MaiusculoSemAcento(Copia(t("UF"), 1, 2)), 2)
        .N(QStringLiteral("01"), 2)
        .X(16);
    Registra(r.Texto());
}

void LeiauteBradescoCNAB240::GravaItem()
{
    IniciaItem();
    // The item takes a copy of the current detail sequence, which does not follow the base class's
    // counter. That is why seguinte refreshes it after ProximoSegmento; otherwise two segments of
    // one item would carry the same number.
    ItemEmGravacao item{*campos_, modalidadeLote_, numeroLote_, Execucao().DataPagamento(),
                        CalculaValoresItem(campos_->Valores, Execucao().DataPagamento(), Execucao().Hoje()),
                        SequenciaDetalhe()};
    const auto seguinte = [&] {
        ProximoSegmento();
        item.Sequencia = SequenciaDetalhe();
    };

    const QString& modalidade = modalidadeLote_;
    if (Em(modalidade, {"01", "02", "03", "41", "43", "44", "45", "47"})) {
        Registra(SegmentoA(item));
        seguinte();
        Registra(SegmentoB(item));
        // A PIX item yields four records, A, B, J and J-52, yet FimDoItem below receives its
        // amount once.
        if (Pix(modalidade)) {
            seguinte();
            Registra(SegmentoJ(item));
            seguinte();
            Registra(SegmentoJ52(item));
        }
    } else if (Em(modalidade, {"30", "31"})) {
        Registra(SegmentoJ(item));
        seguinte();
        Registra(SegmentoJ52(item));
    } else if (modalidade == QStringLiteral("11")) {
        Registra(SegmentoO(item));
        if (campos_->PagamentoFgts->AsInteger() == 1) {
            seguinte();
            Registra(SegmentoW(item));
        }
    } else {
        // GravaHeaderLote has already thrown for modalities without a version, so those left here
        // are 16, 17, 18 and 21 to 24.
        Registra(SegmentoN(item));
    }
    FimDoItem(item.Valores.Bruto);
}

void LeiauteBradescoCNAB240::GravaTrailerLote()
{
    RegistroRemessa r;
    r.N(QStringLiteral("237"), 3)
        .N(numeroLote_, 4)
        .N(QStringLiteral("5"), 1)
        .X(9)
        .N(QString::number(RegistrosLote()), 6)
        .N(FormataCentavos(SomaLote(), 18), 18)
        .N(QString(), 18)
        .N(QStringLiteral("000000"), 6)
        .X(165)
        .X(10);
    Registra(r.Texto());
}

void LeiauteBradescoCNAB240::GravaTrailerArquivo()
{
    const auto& lote = Execucao().Envio().Q_Lote();
    RegistroRemessa r;
    // Without a lot row there is no QTDE_LOTES to read, so the lot count is written as 0.
    r.N(QStringLiteral("237"), 3)
        .N(QStringLiteral("9999"), 4)
        .N(QStringLiteral("9"), 1)
        .X(9)
        .N(lote.IsEmpty() ? QStringLiteral("0") : lote.FieldByName(QStringLiteral("QTDE_LOTES"))->AsString(), 6)
        .N(FloatToStr(QuantidadeRegistros()), 6)
        .N(QStringLiteral("000000"), 6)
        .X(205);
    Registra(r.Texto());
}

}  // namespace korva::remessa
