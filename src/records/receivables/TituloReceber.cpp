/*
 * Keeps the rows of korva_fin.titulo_receber through one column table, which serves whole-record
 * reads and writes and prepares the update objects of two windows. Single facts about a title,
 * such as a printed slip or an undone settlement, go instead through narrow UPDATE statements that
 * the private Executa binds and runs. Those need no earlier read of the row and set only the
 * columns they name. Two methods write korva_fin.serasa_pefin_item and therefore call the schema
 * directly. Writes join the caller's transaction, and nothing here commits.
 */
#include "src/records/receivables/TituloReceber.h"

#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

namespace {

using T = TituloReceber;
using C = Coluna<T>;

// Created once, on the first call, and returned by reference for the rest of the program; the
// static Prepara methods rely on it having no tie to a database object.
const Tabela<T>& Titulos()
{
    // Each entry ties a column name to a field of the record. The names are also what the column
    // lists further down use, so renaming a column here means changing it there too.
    // USUARIO_CRIACAO and DATA_CRIACAO take their value from the server expression given, not from
    // the record.
    static const Tabela<T> tabela("korva_fin.titulo_receber", {
        C{"SEQUENCIAL_TITULO_RECEBER", &T::sequencialTituloReceber}.Chave(),
        C{"NUMERO_TITULO", &T::numeroTitulo},
        C{"NUMERO_TITULO_BANCO", &T::numeroTituloBanco},
        C{"NOSSO_NUMERO_BCOCORRESPONDENTE", &T::nossoNumeroBcoCorrespondente},
        C{"CODIGO_EMPRESA", &T::codigoEmpresa},
        C{"CODIGO_EMPRESA_LOCAL", &T::codigoEmpresaLocal},
        C{"CODIGO_EMPRESA_ORIGEM", &T::codigoEmpresaOrigem},
        C{"CODIGO_CLIENTE", &T::codigoCliente},
        C{"CODIGO_CLIENTE_EMITENTE", &T::codigoClienteEmitente},
        C{"CODIGO_CEDENTE", &T::codigoCedente},
        C{"CODIGO_REPRESENTANTE", &T::codigoRepresentante},
        C{"CODIGO_REPRESENTANTE_BAIXA", &T::codigoRepresentanteBaixa},
        C{"CODIGO_EMPENHO", &T::codigoEmpenho},
        C{"CODIGO_OBJETO_CUSTO", &T::codigoObjetoCusto},
        C{"SEQUENCIAL_ESPECIE_TITULO", &T::sequencialEspecieTitulo},
        C{"ID_ESPECIE_COBRANCA", &T::idEspecieCobranca},
        C{"CODIGO_TIPO_BAIXA", &T::codigoTipoBaixa},
        C{"CODIGO_BANCO", &T::codigoBanco},
        C{"SEQUENCIAL_CONTA_CORRENTE", &T::sequencialContaCorrente},
        C{"BANCO_CORRESPONDENTE", &T::bancoCorrespondente},
        C{"SEQ_CONTA_CORRESPONDENTE", &T::seqContaCorrespondente},
        C{"CODIGO_INDICE", &T::codigoIndice},
        C{"CODIGO_INDICE_LUCRO_PERDA", &T::codigoIndiceLucroPerda},
        C{"SEQUENCIAL_COBRANCA", &T::sequencialCobranca},
        C{"SEQUENCIAL_NOTA_SAIDA", &T::sequencialNotaSaida},
        C{"SEQUENCIAL_TRANSPORTADORA", &T::sequencialTransportadora},
        C{"SEQUENCIAL_TITULO_ANTERIOR", &T::sequencialTituloAnterior},
        C{"SEQUENCIAL_BORDERO", &T::sequencialBordero},
        C{"SEQUENCIAL_AD", &T::sequencialAd},
        C{"SEQUENCIAL_ROMANEIO", &T::sequencialRomaneio},
        C{"ID_CONTRATO", &T::idContrato},
        C{"NUMERO_RECNO_DATAFLEX", &T::numeroRecnoDataflex},
        C{"DATA_EMISSAO", &T::dataEmissao},
        C{"DATA_VENCIMENTO_ORIGINAL", &T::dataVencimentoOriginal},
        C{"DATA_VENCIMENTO", &T::dataVencimento},
        C{"DATA_DESCONTO", &T::dataDesconto},
        C{"DATA_LUCRO_PERDA", &T::dataLucroPerda},
        C{"DATA_BAIXA", &T::dataBaixa},
        C{"DATA_REABERTURA", &T::dataReabertura},
        C{"DATA_COMISSAO", &T::dataComissao},
        C{"DATA_FECHAMENTO_CAMBIO", &T::dataFechamentoCambio},
        C{"DATA_INTEGRACAO", &T::dataIntegracao},
        C{"DATA_BAIXA_PERDA", &T::dataBaixaPerda},
        C{"VALOR", &T::valor}.Zero(),
        C{"MULTA", &T::multa}.Zero(),
        C{"MORA_DIARIA", &T::moraDiaria}.Zero(),
        C{"DESCONTO", &T::desconto}.Zero(),
        C{"ABATIMENTO", &T::abatimento}.Zero(),
        C{"DESPESAS", &T::despesas}.Zero(),
        C{"VALOR_RECEBIDO", &T::valorRecebido}.Zero(),
        C{"COMISSAO", &T::comissao}.Zero(),
        C{"VALOR_LUCRO_PERDA", &T::valorLucroPerda}.Zero(),
        C{"VALOR_FECHAMENTO_CAMBIO", &T::valorFechamentoCambio}.Zero(),
        C{"JUROS", &T::juros},
        C{"JUROS_BANCO", &T::jurosBanco},
        C{"JUROS_CHEQUE", &T::jurosCheque},
        C{"JUROS_DINHEIRO", &T::jurosDinheiro},
        C{"VALOR_CAMBIO_FATURAMENTO", &T::valorCambioFaturamento},
        C{"TERMO_RESPONSABILIDADE", &T::termoResponsabilidade}.Zero(),
        C{"NUMERO_COBRANCA", &T::numeroCobranca}.Zero(),
        C{"MANUAL", &T::manual},
        C{"RETORNADO_CARTEIRA_COBRANCA", &T::retornadoCarteiraCobranca},
        C{"ORIGEM", &T::origem},
        C{"SITUACAO", &T::situacao},
        C{"SITUACAO_DUPLICATA", &T::situacaoDuplicata},
        C{"SITUACAO_APROVACAO", &T::situacaoAprovacao},
        C{"USUARIO_APROVACAO", &T::usuarioAprovacao},
        C{"DATA_APROVACAO", &T::dataAprovacao},
        C{"JUSTIFICATIVA", &T::justificativa},
        C{"OBSERVACAO", &T::observacao},
        C{"USUARIO_BAIXA", &T::usuarioBaixa},
        C{"USUARIO_REABERTURA", &T::usuarioReabertura},
        C{"LINHA_DIGITAVEL_BOLETO", &T::linhaDigitavelBoleto},
        C{"ID_INTEGRACAO_PLUGBOLETO", &T::idIntegracaoPlugboleto},
        C{"TIPO_REMESSA", &T::tipoRemessa},
        C{"SUPPLIER_CODIGO_AUTORIZACAO", &T::supplierCodigoAutorizacao},
        C{"USUARIO_CRIACAO", &T::usuarioCriacao}.DoServidor("korva.usuario()"),
        C{"DATA_CRIACAO", &T::dataCriacao}.DoServidor("korva.agora()"),
        C{"VERSAO_REGISTRO", &T::versaoRegistro}.Versao(),
    });
    return tabela;
}

// The titles list's update object: everything the detail window edits; the
// settlement, the contract, the load list and MANUAL are never changed by it.
QStringList ColunasListaTitulos()
{
    // PreparaListaTitulos uses this list for both insertion and change. A name added here
    // therefore becomes editable on stored titles as well, unless it also joins the columns
    // removed there.
    return {QStringLiteral("SEQUENCIAL_COBRANCA"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("CODIGO_EMPENHO"),
            QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
            QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("CODIGO_REPRESENTANTE"),
            QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("SEQUENCIAL_TITULO_ANTERIOR"),
            QStringLiteral("SEQUENCIAL_BORDERO"), QStringLiteral("DATA_EMISSAO"),
            QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("VALOR"),
            QStringLiteral("NUMERO_TITULO"), QStringLiteral("MULTA"), QStringLiteral("MORA_DIARIA"),
            QStringLiteral("DESCONTO"), QStringLiteral("DATA_DESCONTO"), QStringLiteral("DATA_BAIXA"),
            QStringLiteral("VALOR_RECEBIDO"), QStringLiteral("ORIGEM"), QStringLiteral("JUSTIFICATIVA"),
            QStringLiteral("USUARIO_BAIXA"), QStringLiteral("COMISSAO"), QStringLiteral("TERMO_RESPONSABILIDADE"),
            QStringLiteral("USUARIO_REABERTURA"), QStringLiteral("DATA_REABERTURA"), QStringLiteral("DATA_COMISSAO"),
            QStringLiteral("ABATIMENTO"), QStringLiteral("DESPESAS"), QStringLiteral("NUMERO_COBRANCA"),
            QStringLiteral("NUMERO_RECNO_DATAFLEX"), QStringLiteral("CODIGO_REPRESENTANTE_BAIXA"),
            QStringLiteral("SEQUENCIAL_AD"), QStringLiteral("CODIGO_INDICE"), QStringLiteral("CODIGO_BANCO"),
            QStringLiteral("DATA_LUCRO_PERDA"), QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"),
            QStringLiteral("VALOR_LUCRO_PERDA"), QStringLiteral("ID_CONTRATO"), QStringLiteral("ID_ESPECIE_COBRANCA"),
            QStringLiteral("CODIGO_EMPRESA_LOCAL"), QStringLiteral("OBSERVACAO"),
            QStringLiteral("CODIGO_CLIENTE_EMITENTE"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
            QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("SEQ_CONTA_CORRESPONDENTE"),
            QStringLiteral("BANCO_CORRESPONDENTE"), QStringLiteral("DATA_FECHAMENTO_CAMBIO"),
            QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("MANUAL"),
            QStringLiteral("CODIGO_CEDENTE")};
}

}  // namespace

void TitulosReceber::Insere(platform::db::Transaction& transacao, const TituloReceber& titulo)
{
    Titulos().Insere(banco_, transacao, titulo);
}

// comoLido must be the record as read, versaoRegistro included, and novo the same record with the
// edits. Handing the edited record in twice would hide what changed.
void TitulosReceber::Atualiza(platform::db::Transaction& transacao, const TituloReceber& comoLido,
                              const TituloReceber& novo)
{
    Titulos().Atualiza(banco_, transacao, comoLido, novo);
}

// The whole record as read is needed, not just its key. Receipts, instructions and other rows that
// point to the title are not handled here.
void TitulosReceber::Exclui(platform::db::Transaction& transacao, const TituloReceber& comoLido)
{
    Titulos().Exclui(banco_, transacao, comoLido);
}

std::optional<TituloReceber> TitulosReceber::Le(qint64 sequencialTituloReceber)
{
    // A blank record with only the key filled in serves as the search key; its other fields keep
    // their defaults and say nothing about the title.
    TituloReceber chave;
    chave.sequencialTituloReceber = sequencialTituloReceber;
    return Titulos().Le(banco_, chave);
}

// Records the bank number given to the printed slip. The number is replaced on every call, so a
// reprint under another number leaves the last one stored.
void TitulosReceber::MarcaBoletoImpresso(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                                         qint64 numeroTituloBanco)
{
    // Only 'G' moves to 'I'. A title in any other state, or with none, keeps it, so printing again
    // does not pull a title back from a later state.
    Executa(transacao, QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber
   SET numero_titulo_banco = :numero,
       situacao = CASE WHEN situacao = 'G' THEN 'I' ELSE situacao END
 WHERE sequencial_titulo_receber = :sequencial)SQL"),
            sequencialTituloReceber, false,
            [&](platform::db::Query& q) { q.ParamByName(QStringLiteral("numero"))->SetAsInteger(numeroTituloBanco); });
}

void TitulosReceber::MarcaDuplicataImpressa(platform::db::Transaction& transacao, qint64 sequencialTituloReceber)
{
    // The state is tested in the WHERE, so a title not in 'G' matches no row. That is an ordinary
    // outcome, which is why exigeTitulo is false.
    Executa(transacao, QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'I'
 WHERE sequencial_titulo_receber = :sequencial AND situacao_duplicata = 'G')SQL"),
            sequencialTituloReceber, false);
}

// Sets the approval state and clears the date and user of approval whatever state is passed, so a
// new state does not stand beside the marks of an earlier decision. The state's text is stored as
// given, without a check against a list of valid ones.
void TitulosReceber::AlteraSituacaoAprovacao(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                                             const QString& situacao)
{
    Executa(transacao, QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber
   SET situacao_aprovacao = :situacao, data_aprovacao = NULL, usuario_aprovacao = NULL
 WHERE sequencial_titulo_receber = :sequencial)SQL"),
            sequencialTituloReceber, true,
            [&](platform::db::Query& q) { q.ParamByName(QStringLiteral("situacao"))->SetAsString(situacao); });
}

// Stores the typed line of the slip exactly as received: length, digits and check digits are for
// the caller to get right.
void TitulosReceber::GravaLinhaDigitavel(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                                         const QString& linhaDigitavel)
{
    Executa(transacao, QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber SET linha_digitavel_boleto = :linha
 WHERE sequencial_titulo_receber = :sequencial)SQL"),
            sequencialTituloReceber, true,
            [&](platform::db::Query& q) { q.ParamByName(QStringLiteral("linha"))->SetAsString(linhaDigitavel); });
}

// Keeps the printed slip, its file name and its texts on the item itself, in one statement, so the
// file and the lines stored beside it come from the same printing.
void TitulosReceber::GravaBoletoItemSerasa(platform::db::Transaction& transacao, qint64 idSerasaPefinItem,
                                           const BoletoItemSerasa& boleto)
{
    // This goes past the private Executa because that one binds :sequencial, a parameter this
    // statement does not have; the key here is the item's.
    Titulos().Esquema().Executa(
        banco_, transacao,
        QStringLiteral(R"SQL(UPDATE korva_fin.serasa_pefin_item
   SET boleto_impresso = :boleto, nome_arquivo = :nome, linha_digitavel = :linha,
       linha_instrucao_1 = :l1, linha_instrucao_2 = :l2, linha_instrucao_3 = :l3, linha_instrucao_4 = :l4,
       linha_instrucao_5 = :l5, linha_instrucao_6 = :l6, linha_instrucao_7 = :l7, linha_instrucao_8 = :l8,
       local_pagamento = :local
 WHERE id_serasa_pefin_item = :id)SQL"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("id"))->SetAsInteger(idSerasaPefinItem);
            q.ParamByName(QStringLiteral("boleto"))->SetAsBytes(boleto.boletoImpresso);
            q.ParamByName(QStringLiteral("nome"))->SetAsString(boleto.nomeArquivo);
            q.ParamByName(QStringLiteral("linha"))->SetAsString(boleto.linhaDigitavel);
            // All eight parameters are bound on each call, because the statement names them all.
            // With three lines, l1 to l3 get their text and l4 to l8 an empty string, which also
            // replaces what an earlier printing left. Lines after the eighth are not stored.
            for (int i = 0; i < 8; ++i)
                q.ParamByName(QStringLiteral("l%1").arg(i + 1))
                    ->SetAsString(i < boleto.linhasInstrucao.size() ? boleto.linhasInstrucao[i] : QString());
            // Cut to the first 70 characters; a shorter text is kept whole.
            q.ParamByName(QStringLiteral("local"))->SetAsString(boleto.localPagamento.left(70));
        },
        true);
}

// Drops the item's link to the title generated for it, after which the item no longer points to
// any. The title row itself is not touched.
void TitulosReceber::LiberaTituloGeradoSerasa(platform::db::Transaction& transacao, qint64 idSerasaPefinItem)
{
    // The last argument is false, unlike in GravaBoletoItemSerasa. A second call finds the link
    // already NULL and leaves the item as it is.
    Titulos().Esquema().Executa(
        banco_, transacao,
        QStringLiteral("UPDATE korva_fin.serasa_pefin_item SET sequencial_titulo_gerado = NULL "
                       "WHERE id_serasa_pefin_item = :id"),
        [&](platform::db::Query& q) { q.ParamByName(QStringLiteral("id"))->SetAsInteger(idSerasaPefinItem); }, false);
}

// The integration id and the remittance type are written together, so one is not left from an
// earlier registration while the other is new. The slip number and the title's state are not
// changed here.
void TitulosReceber::GravaRegistroBoleto(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                                         const QString& idIntegracao, const QString& tipoRemessa)
{
    Executa(transacao, QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber
   SET id_integracao_plugboleto = :integracao, tipo_remessa = :remessa
 WHERE sequencial_titulo_receber = :sequencial)SQL"),
            sequencialTituloReceber, true, [&](platform::db::Query& q) {
                q.ParamByName(QStringLiteral("integracao"))->SetAsString(idIntegracao);
                q.ParamByName(QStringLiteral("remessa"))->SetAsString(tipoRemessa);
            });
}

// Reopens the title's side only. The receipt rows are not deleted, and those that remain still
// count in the gross that TravaTituloParaReceber subtracts, so the caller has to remove them in
// the same transaction.
void TitulosReceber::DesfazBaixa(platform::db::Transaction& transacao, qint64 sequencialTituloReceber)
{
    // Nothing received is written as 0 here and as NULL by AtualizaTituloRecebido. Code that reads
    // valor_recebido must treat both alike, as the coalesce there does.
    Executa(transacao, QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber
   SET valor_recebido = 0, codigo_tipo_baixa = NULL, data_baixa = NULL, usuario_baixa = NULL
 WHERE sequencial_titulo_receber = :sequencial)SQL"),
            sequencialTituloReceber, true);
}

// Moves the title to another local company; codigo_empresa and codigo_empresa_origem keep their
// values.
void TitulosReceber::AlteraEmpresaLocal(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                                        qint64 codigoEmpresaLocal)
{
    Executa(transacao, QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber SET codigo_empresa_local = :empresa
 WHERE sequencial_titulo_receber = :sequencial)SQL"),
            sequencialTituloReceber, true,
            [&](platform::db::Query& q) { q.ParamByName(QStringLiteral("empresa"))->SetAsInteger(codigoEmpresaLocal); });
}

void TitulosReceber::PreparaListaTitulos(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    // Insertion and change start from the same list and then part: insertion gains the approval
    // state, change loses the columns fixed when the title is created.
    perfil.insercao = ColunasListaTitulos();
    // A new title starts pending; later the approval request and the
    // approvers move it, never a save of the row as the window read it.
    perfil.insercao << QStringLiteral("SITUACAO_APROVACAO");
    perfil.alteracao = ColunasListaTitulos();
    // Saving an edit leaves these five as stored, even if the window's row holds other values.
    // removeAll does nothing for a name it does not find, so a misspelt entry would leave its
    // column editable without any error.
    for (const char* soNaInclusao : {"ABATIMENTO", "DATA_BAIXA", "ID_CONTRATO", "SEQUENCIAL_ROMANEIO", "MANUAL"})
        perfil.alteracao.removeAll(QLatin1String(soNaInclusao));
    perfil.campoChave = QStringLiteral("CHAVE");
    // A manual title is one of origin 'D', whatever the field holds.
    perfil.expressoes = {{QStringLiteral("MANUAL"), QStringLiteral("CASE WHEN CAST(:ORIGEM AS varchar) = 'D' THEN 1 ELSE 0 END")}};
    Titulos().Prepara(atualizacao, perfil);
}

// Prepares the update object for titles edited as part of a conversion. Its list is separate from
// ColunasListaTitulos: it adds the interest rates, SITUACAO, the bank number and the company of
// origin, and leaves out settlement columns such as DATA_BAIXA and VALOR_RECEBIDO.
void TitulosReceber::PreparaTitulosConversao(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    perfil.insercao = {QStringLiteral("CODIGO_EMPENHO"),      QStringLiteral("CODIGO_CLIENTE"),
                       QStringLiteral("DATA_EMISSAO"),        QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                       QStringLiteral("DATA_VENCIMENTO"),     QStringLiteral("VALOR"),
                       QStringLiteral("NUMERO_TITULO"),       QStringLiteral("MULTA"),
                       QStringLiteral("MORA_DIARIA"),         QStringLiteral("DESCONTO"),
                       QStringLiteral("DATA_DESCONTO"),       QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                       QStringLiteral("ORIGEM"),              QStringLiteral("CODIGO_REPRESENTANTE"),
                       QStringLiteral("CODIGO_EMPRESA"),      QStringLiteral("NUMERO_TITULO_BANCO"),
                       QStringLiteral("ABATIMENTO"),          QStringLiteral("DESPESAS"),
                       QStringLiteral("CODIGO_EMPRESA_ORIGEM"), QStringLiteral("CODIGO_INDICE"),
                       QStringLiteral("CODIGO_BANCO"),        QStringLiteral("JUROS"),
                       QStringLiteral("JUROS_BANCO"),         QStringLiteral("JUROS_CHEQUE"),
                       QStringLiteral("JUROS_DINHEIRO"),      QStringLiteral("OBSERVACAO"),
                       QStringLiteral("SITUACAO"),            QStringLiteral("CODIGO_EMPRESA_LOCAL"),
                       QStringLiteral("ID_ESPECIE_COBRANCA")};
    // What can be inserted can also be changed, ABATIMENTO included, which the titles list accepts
    // only at insertion. A column added above becomes editable at once.
    perfil.alteracao = perfil.insercao;
    Titulos().Prepara(atualizacao, perfil);
}

// Common path of the narrow updates of one title. The text must contain :sequencial, which is
// bound here, while liga binds the statement's remaining parameters. exigeTitulo is handed on as
// the schema's last argument; callers pass false where a call may change no row without that being
// an error.
void TitulosReceber::Executa(platform::db::Transaction& transacao, const QString& texto,
                             qint64 sequencialTituloReceber, bool exigeTitulo,
                             const std::function<void(platform::db::Query&)>& liga)
{
    Titulos().Esquema().Executa(
        banco_, transacao, texto,
        [&](platform::db::Query& comando) {
            comando.ParamByName(QStringLiteral("sequencial"))->SetAsInteger(sequencialTituloReceber);
            // DesfazBaixa and MarcaDuplicataImpressa have no further parameters and pass no
            // function; calling an empty std::function would throw std::bad_function_call.
            if (liga)
                liga(comando);
        },
        exigeTitulo);
}

}  // namespace korva::registros
