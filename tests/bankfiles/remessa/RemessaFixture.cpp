#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCNAB240.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/U_ValidaArquivoRemessa.h"
#include "src/bankfiles/remessa/U_Relatorio_Log_Remessa_Pagfor.h"
#include "src/bankfiles/remessa/U_ValidaArquivoRemessa.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>

namespace {

// Changes are merged over the defaults before the statement is built, so a changed column replaces
// its default instead of being listed twice: valor 1250.75 changed to 350.00 leaves only 350.00.
// Values enter the text as they are, so strings bring their own quotes and NULL goes without them.
QString Insert(const QString& tabela, RemessaFixture::Colunas colunas, const RemessaFixture::Colunas& trocas)
{
    for (const auto& [coluna, valor] : trocas)
        colunas[coluna] = valor;
    QStringList nomes;
    QStringList valores;
    // Names and values are filled in the same pass, which keeps the nth value under the nth
    // column.
    for (const auto& [coluna, valor] : colunas) {
        nomes << coluna;
        valores << valor;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(u','), valores.join(u','));
}

}  // namespace

// Rows are written from the referred to the referring: bank 756, its agency, then the two
// accounts, their parameters and the payment. The tables are emptied first because the keys are
// fixed and the previous test's rows are still there.
void RemessaFixture::SetUp()
{
    // Without a folder there is nowhere to write, and a fatal failure in SetUp keeps the test body
    // from running.
    ASSERT_TRUE(pasta_.isValid());
    banco_.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
    banco_.Open();
    EsvaziaTabelas();

    Executa(QStringLiteral("INSERT INTO korva.config_korva (id) VALUES (1)"));
    Executa(QStringLiteral(
        "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cnpj, uf, tipo_pessoa, endereco, numero, cidade, cep)"
        " VALUES (1, 'Frigorífico Serra Azul Ltda', '11.222.333/0001-81', 'MT', 'J', 'Rodovia BR-163', 'km 12',"
        " 'Cuiabá', '78000-123')"));
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, versao_leiaute_arquivo_pagfor,"
        " densidade_gravacao_pagfor) VALUES (756, 'Banco Cooperativo do Brasil', 'CNAB 240', '089', '01600')"));
    Executa(QStringLiteral("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)"
                           " VALUES (1, 756, '3001', '5')"));
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
        " numero_conta, digito_conta, codigo_convenio_pagfor)"
        " VALUES (10, 1, 1, '123456', '7', '12345'), (20, 1, 1, '555', '1', NULL)"));
    // One arg call fills both places marked %1, so the two accounts share the test's folder.
    Executa(QStringLiteral(
                "INSERT INTO korva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente,"
                " diretorio_arquivo_remessa, sequencial_paga_eletronico) VALUES (10, '%1', 0), (20, '%1', 5)")
                .arg(Diretorio()));
    Executa(QStringLiteral(
        "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, endereco, numero,"
        " bairro, cidade, cep, uf) VALUES (1001, 'Agropecuária Boa Vista Ltda', '45.997.418/0001-53', 'J',"
        " 'Avenida das Torres', '1500', 'Centro', 'Várzea Grande', '78110-000', 'MT')"));
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento,"
        " numero_pagamento, sequencial_conta_corrente, situacao, tipo, remessa_pix)"
        " VALUES (9001, 1, DATE '2026-03-20', 1, 10, 'A', 'E', 0)"));
    // Comparing files byte for byte needs whatever depends on the current time to come out equal
    // in each run.
    platform::Clock::Pin(QDateTime(QDate(2026, 3, 18), QTime(10, 20, 30)));
}

// Goes the other way round from SetUp: items before modalities and titles, accounts before
// agencies, agencies before banks. A table added to the fixture belongs ahead of the tables whose
// keys it carries.
void RemessaFixture::EsvaziaTabelas()
{
    for (const char* tabela :
         {"korva_fin.log_remessa_pagfor", "korva_fin.item_pagamento_eletronico", "korva_fin.item_pagamento_transferencia",
          "korva_fin.titulo_pagar_modalidade", "korva_fin.titulo_pagar", "korva_fin.pagamento_eletronico",
          "korva_fin.parametro_pagamento_eletronico", "korva_fin.conta_corrente", "korva_fin.agencia",
          "korva_fin.banco", "korva_mat.fornecedor", "korva_fis.empresa", "korva.config_korva"})
        Executa(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
}

// The pinned clock is static, so it would reach the next test if it stayed. The rows are left for
// the next SetUp to delete.
void RemessaFixture::TearDown()
{
    platform::Clock::Unpin();
    banco_.Close();
}

// Each change goes to the row its argument names: a new valor in modalidade leaves the title's
// valor_titulo at 1250.75. The title is written first, then the modality that carries its key,
// then the item that carries both. A number n is used once between two calls of Limpa, since the
// keys derive from it.
void RemessaFixture::InsereItemTitulo(int n, const Colunas& modalidade, const Colunas& titulo)
{
    const QString titulo_ = QString::number(5000 + n);
    const QString modalidade_ = QString::number(7000 + n);
    Executa(Insert(QStringLiteral("korva_fin.titulo_pagar"),
                   {{"sequencial_titulo_pagar", titulo_},
                    {"codigo_empresa", "1"},
                    {"codigo_fornecedor", "1001"},
                    {"numero_titulo", "'4711'"},
                    {"data_emissao", "DATE '2026-03-01'"},
                    {"data_vencimento", "DATE '2026-03-20'"},
                    {"data_vencimento_original", "DATE '2026-03-20'"},
                    {"valor_titulo", "1250.75"}},
                   titulo));
    Executa(Insert(QStringLiteral("korva_fin.titulo_pagar_modalidade"),
                   {{"id_titulo_pagar_modalidade", modalidade_},
                    {"sequencial_titulo_pagar", titulo_},
                    {"valor", "1250.75"},
                    {"modalidade_pagamento", "'01'"},
                    {"finalidade_doc", "'01'"},
                    {"codigo_banco", "756"},
                    {"codigo_banco_fornecedor", "'756'"},
                    {"codigo_agencia_fornecedor", "'4410'"},
                    {"digito_agencia_fornecedor", "'2'"},
                    {"conta_corrente_fornecedor", "'998877'"},
                    {"digito_conta_fornecedor", "'3'"},
                    {"tipo_documento", "'01'"},
                    {"tipo_conta", "'CC'"},
                    {"codigo_compensacao", "'000'"},
                    {"comp_tipo_servico", "'00'"},
                    {"razao_social_favorecido", "'Agropecuária Boa Vista Ltda'"},
                    {"tipo_pessoa_favorecido", "'J'"},
                    {"cnpj_cpf_favorecido", "'45.997.418/0001-53'"}},
                   modalidade));
    Executa(QStringLiteral("INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento,"
                           " sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)"
                           " VALUES (%1, 9001, %2, %3)")
                .arg(8000 + n)
                .arg(titulo_, modalidade_));
}

// Removes what tests insert and runs leave, but not the base rows, so a change to the agency or an
// account, such as the one UsaBanco makes, outlives it.
void RemessaFixture::Limpa()
{
    for (const char* tabela : {"korva_fin.log_remessa_pagfor", "korva_fin.item_pagamento_eletronico",
                               "korva_fin.item_pagamento_transferencia", "korva_fin.titulo_pagar_modalidade",
                               "korva_fin.titulo_pagar"})
        Executa(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
    Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL"));
    for (const QString& arquivo : ArquivosNaPasta())
        QFile::remove(Caminho(arquivo));
    // The success helpers compare the whole list of messages, so one left from an earlier run
    // would fail the next.
    dialogos_->ClearShown();
}

// No title or modality row is needed here: amount, modality and purpose stand on the item itself.
// The destination shares its agency with the paying account.
void RemessaFixture::InsereTransferencia(int n, const Colunas& colunas)
{
    Executa(Insert(QStringLiteral("korva_fin.item_pagamento_transferencia"),
                   {{"id_item_pagamento_transf", QString::number(8100 + n)},
                    {"sequencial_pagamento", "9001"},
                    {"sequencial_conta_corrente", "20"},
                    {"valor", "5000.00"},
                    {"documento", "'TRF'"},
                    {"complemento", "'2026/03'"},
                    {"modalidade_pagamento", "'01'"},
                    {"finalidade_doc", "'01'"}},
                   colunas));
}

// Abre reopens the payment and its parameters on each call, so whatever a test changed by SQL
// before the run is seen.
void RemessaFixture::Gera(korva::host::RemittanceFn gerador)
{
    janela_.Abre(9001);
    // A generator given as argument wins over the one kept by UsaBanco; with neither, the generic
    // one runs. The window travels as the address of a pointer, which is why a local pointer is
    // needed.
    korva::host::TF_Enviar_Pagamento_Banco* envio = &janela_;
    (gerador ? gerador : gerador_ ? gerador_ : &GeraPagamentoEletronicoCNAB240)(&envio, &senha_);
}

// The fixture has a single agency, so updating the whole table moves the paying account and
// account 20 together. The name is placed between quotes as it comes, so an apostrophe in it has
// to be doubled. The choice of generator lasts for the rest of the test.
void RemessaFixture::UsaBanco(int codigo, const QString& nome, const QString& leiaute, Gerador gerador)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (%1, '%2', '%3')")
                .arg(codigo)
                .arg(nome, leiaute));
    Executa(QStringLiteral("UPDATE korva_fin.agencia SET codigo_banco = %1").arg(codigo));
    gerador_ = gerador;
}

// A normal return fails the test too. EXPECT lets the caller go on to look at the folder and the
// log.
void RemessaFixture::GeraEsperandoAbort(korva::host::RemittanceFn gerador)
{
    EXPECT_THROW(Gera(gerador), platform::EAbort);
}

// The list must hold exactly the success text, so an extra warning fails as well. The lines come
// back even when an expectation failed; callers assert their number before indexing.
QStringList RemessaFixture::GeraComSucesso(korva::host::RemittanceFn gerador, int largura)
{
    const QString nome = QStringLiteral("PG180300.REM");
    Gera(gerador);
    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral("Arquivo ") + Caminho(nome) + QStringLiteral(" gerado !")});
    const QStringList linhas = Linhas(nome);
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), largura) << linha.toStdString();
    return linhas;
}

// Called before the run, because the listing is modal and opens while the generator is still
// working.
void RemessaFixture::ResponderRelatorio()
{
    dialogos_->AnswerModal(std::function<platform::ui::ModalResult(TF_Relatorio_Log_Remessa_Pagfor&)>(
        [](TF_Relatorio_Log_Remessa_Pagfor&) { return platform::ui::mrOk; }));
}

// A file that can't be opened gives the same empty bytes as an empty one; ArquivosNaPasta tells
// the two apart.
QByteArray RemessaFixture::Conteudo(const QString& nome) const
{
    QFile arquivo(Caminho(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

// Latin-1 turns each byte into one character, so positions in the file and in the string agree
// even with accented names. Two records ending in CR LF split into three pieces, and the empty
// last one is dropped; an empty file gives no lines.
QStringList RemessaFixture::Linhas(const QString& nome) const
{
    QStringList linhas = QString::fromLatin1(Conteudo(nome)).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The comparison of the whole contents decides. The loop runs only after a difference, to show
// where it is, and stops at the shorter file, so a missing last line shows in the first message
// alone.
void RemessaFixture::EsperaIgualAReferencia(const QString& nome, const QString& referencia) const
{
    QFile arquivo(QStringLiteral(KORVA_FIXTURES_DIR "/") + referencia);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << referencia.toStdString();
    const QByteArray esperado = arquivo.readAll();
    const QByteArray gerado = Conteudo(nome);
    EXPECT_EQ(gerado, esperado);
    if (gerado != esperado) {
        // Splitting at the line feed leaves the CR on each line, so a wrong line end shows up as
        // well.
        const auto esperadas = esperado.split('\n');
        const auto geradas = gerado.split('\n');
        for (qsizetype i = 0; i < std::min(esperadas.size(), geradas.size()); ++i)
            EXPECT_EQ(geradas[i].toStdString(), esperadas[i].toStdString()) << "line " << i + 1;
    }
}

// Hidden files too: a temporary file left behind is a fault.
QStringList RemessaFixture::ArquivosNaPasta() const
{
    return QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Gives the first column of the first row. No row and a NULL both come back as a null string, so
// an expectation of "empty" covers either.
QString RemessaFixture::Valor(const QString& sql)
{
    const auto resultado = banco_.Execute(sql);
    if (PQntuples(resultado.get()) == 0 || PQgetisnull(resultado.get(), 0, 0))
        return {};
    return QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0));
}

// Meant to follow a successful run, whose counts and totals are still in the password window and
// the state. The written file is left alone, as the change goes to a copy that is removed at the
// end.
QStringList RemessaFixture::ConfereComUmByteTrocado(const QString& nome, int linha, int posicao)
{
    QList<QByteArray> linhas = Conteudo(nome).split('\n');
    QByteArray& alvo = linhas[linha - 1];
    char& c = alvo[posicao - 1];
    // One character for one character, so the record keeps its width: "4" becomes "5". A character
    // that is no digit moves to the next code, a blank to "!".
    c = c == '9' ? '0' : char(c + 1);
    const QString copia = Caminho(QStringLiteral("ALTERADO.REM"));
    QFile arquivo(copia);
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(linhas.join('\n'));
    arquivo.close();

    dialogos_->ClearShown();
    auto& estado = EstadoRemessa();
    estado.ArquivoRemessa.Assign(copia);
    // Reset so that the 1 expected below comes from this check and not from an earlier run.
    estado.ErroRemessa = 0;
    ValidaArquivoRemessa(janela_, senha_, estado);
    EXPECT_EQ(estado.ErroRemessa, 1) << "line " << linha << " position " << posicao;
    QFile::remove(copia);
    return dialogos_->Texts();
}

QStringList RemessaFixture::Rejeicoes()
{
    const auto resultado = banco_.Execute(QStringLiteral(
        "SELECT observacao FROM korva_fin.log_remessa_pagfor WHERE sequencial_pagamento = 9001"
        " ORDER BY ctid"));
    QStringList linhas;
    for (int i = 0; i < PQntuples(resultado.get()); ++i)
        linhas << QString::fromUtf8(PQgetvalue(resultado.get(), i, 0));
    return linhas;
}

// Position 1 is index 0: width 10 with "AB" at 3 gives two blanks, AB and six blanks. Where texts
// overlap, the one with the higher position wins, since the map is walked in order. A text running
// past the end lengthens the line, as "ABC" at 9 would make it 11.
QString LinhaFixa(int tamanho, const std::map<int, QString>& campos)
{
    QString linha(tamanho, u' ');
    for (const auto& [posicao, texto] : campos)
        linha.replace(posicao - 1, texto.size(), texto);
    return linha;
}

// For layouts whose file has another name; the generator is the one from UsaBanco, or else the
// generic one.
QStringList RemessaFixture::GeraComSucesso(const QString& nome, int tamanho)
{
    Gera();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Arquivo ") + Caminho(nome) + QStringLiteral(" gerado !")});
    const QStringList linhas = Linhas(nome);
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), tamanho) << linha.toStdString();
    return linhas;
}


// The folder must be empty beforehand too, so after a successful run Limpa comes first.
QStringList RemessaFixture::GeraRecusado()
{
    ResponderRelatorio();
    GeraEsperandoAbort();
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    return Rejeicoes();
}

// ASSERT can't be used in a function that returns a value, so a missing file is recorded as a
// failure and the caller receives empty bytes.
QByteArray RemessaFixture::Referencia(const QString& nome)
{
    QFile arquivo(QStringLiteral(KORVA_FIXTURES_DIR "/remessa/") + nome);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
    return arquivo.readAll();
}

// No generator runs here, so the state a run would have left is set by hand before the check is
// called.
QStringList RemessaFixture::ConfereReferenciaAlterada(const QString& referencia, const QString& nome, int linha,
                                                      int posicao)
{
    QList<QByteArray> linhas = Referencia(referencia).split('\n');
    // The reference ends in a line feed, which leaves an empty last piece; with it gone, -1 means
    // the last record. Of 6 records, linha 2 is index 1 and linha -1 is index 5; 0 names no line.
    linhas.removeLast();
    QByteArray& alterada = linhas[linha > 0 ? linha - 1 : int(linhas.size()) + linha];
    char& digito = alterada[posicao - 1];
    // "9" goes down to "8" and any other digit goes up by one, so a digit stays a digit but
    // differs.
    digito = digito == '9' ? '8' : char(digito + 1);
    QFile arquivo(Caminho(nome));
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(linhas.join('\n') + '\n');
    arquivo.close();

    janela_.Abre(9001);
    // Equal pairs, 0 with 0 and 100.0 with 100.0, leave the altered file as the source of what the
    // check reports.
    senha_.SetQuantidadeRegistrosGerados(0);
    senha_.SetQuantidadeRegistrosControle(0);
    senha_.SetValorTotalGerado(100.0);
    senha_.SetValorTotalPagamento(100.0);
    EstadoRemessa().QuantidadeTitulosGerados = 0;
    EstadoRemessa().ErroRemessa = 0;
    EstadoRemessa().ArquivoRemessa.Assign(Caminho(nome));
    dialogos_->ClearShown();
    ValidaArquivoRemessa(janela_, senha_, EstadoRemessa());
    // Unlike ConfereComUmByteTrocado, this accepts either outcome but wants flag and messages to
    // agree: none shown means 0, one or more means 1.
    EXPECT_EQ(EstadoRemessa().ErroRemessa, dialogos_->Texts().isEmpty() ? 0 : 1);
    return dialogos_->Texts();
}
