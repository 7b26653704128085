-- Incoming invoices (header). Situations: 'A' open, 'D' divergences, 'V' warnings,
-- 'F' closed, 'O' awaiting analysis, 'L' analysed, 'C' cancelled, 'R' denied.
CREATE TABLE korva_mat.nota_entrada (
    sequencial_nota_entrada       numeric PRIMARY KEY,
    codigo_indice                 numeric,
    total_produtos                numeric(15,2),
    valor_servico                 numeric(15,2),
    codigo_empresa                numeric,
    codigo_fornecedor             numeric,
    codigo_cliente                numeric,
    nota_entrada                  numeric,
    serie                         varchar(5),
    especie                       varchar(10),
    data_emissao                  date,
    data_entrada                  date,
    descontos                     numeric(15,2),
    frete                         numeric(15,2),
    despesas_acessorias           numeric(15,2),
    valor_ipi                     numeric(15,2),
    substituicao_icms             numeric(15,2),
    valor_total                   numeric(15,2),
    valor_imposto_importacao      numeric(15,2),
    senha                         numeric,
    nota_saida                    numeric,
    -- 'M' typed, 'D' issued by the company, 'R', 'A'; other origins stay off the list.
    origem                        varchar(1),
    conferida                     varchar(1),
    observacoes                   varchar(4000),
    -- The NF-e's additional information of an invoice the company issues.
    observacoes_adicionais        varchar(4000),
    situacao                      varchar(1),
    situacao_anterior             varchar(1),
    sequencial_categoria_entrada  numeric,
    codigo_objeto_custo           numeric,
    codigo_empenho                varchar(30),
    documento                     varchar(30),
    numero_complemento            varchar(30),
    id_propriedade_rural          numeric,
    uf_destino                    varchar(2),
    nota_complemento              numeric,
    serie_complemento             varchar(5),
    codigo_funcionario            numeric,
    chave_acesso_nfe              varchar(44),
    id_boletim_ocorrencia_dev     numeric,
    placa_veiculo                 varchar(10),
    uf_placa                      varchar(2),
    tipo_frete                    varchar(1),
    id_recepcao_produto           numeric,
    id_modalidade_transporte      numeric,
    id_conta_corrente_agente      numeric,
    peso_bruto                    numeric(15,3),
    peso_liquido                  numeric(15,3),
    id_ordem_compra_animal        numeric,
    id_modelo_documento_efd       numeric,
    especie_volumes               varchar(30),
    quantidade_volumes            numeric(15,3),
    id_controle_timbrado          numeric,
    forma_pagamento               varchar(2),
    importada                     numeric(1),
    tipo_documentos_relacionados  varchar(3),
    rateio_manual                 numeric(1),
    id_contrato                   numeric,
    sequencial_titulo_pagar       numeric,
    vencimento_parcela            date,
    codigo_tipo_ligacao           varchar(2),
    codigo_grupo_tensao           varchar(2),
    id_conta_corrente_entidade    numeric,
    voucher                       numeric(1),
    voucher_utilizado             numeric(1),
    origem_frete                  numeric,
    destino_frete                 numeric,
    regra_financeira_devolucao    varchar(1),
    sequencial_transportadora     numeric,
    usuario_baixa_divergencia     varchar(60),
    data_baixa_divergencia        timestamp(0),
    justificativa_baixa_divergen  varchar(4000),
    id_nota_fiscal                numeric,
    -- Set on invoices written by the accounting interface, which this register may not reopen.
    importacao_marvessa_api       varchar(60),
    -- When the row was written (inventories compare it at reopening).
    data_criacao                  timestamp(0) DEFAULT LOCALTIMESTAMP(0),
    -- The freight letter the invoice was generated from.
    sequencial_carta_frete        numeric,
    -- Written by the XML import: the header's tax boxes start at 0, the book
    -- date is the entry date, and the document's text is kept whole.
    base_icms                     numeric(15,2),
    aliquota_icms                 numeric(7,4),
    valor_icms                    numeric(15,2),
    isentos_icms                  numeric(15,2),
    outras_icms                   numeric(15,2),
    base_ipi                      numeric(15,2),
    aliquota_ipi                  numeric(7,4),
    isentos_ipi                   numeric(15,2),
    outras_ipi                    numeric(15,2),
    valor_transferido             numeric(15,2),
    usuario                       varchar(60),
    data_livro                    date,
    uf                            varchar(2),
    complemento                   numeric(1),
    impressao_base_icms           numeric(1),
    necessita_ajuste_manual       numeric(1),
    acerto_pessoa_juridica        numeric(15,2),
    sequencial_condicao_pagamento numeric,
    arquivo_xml                   text,
    -- 'I' once the invoice was printed on its pre-printed form; empty: never printed.
    uso_interno                   varchar(1),
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);

CREATE INDEX nota_entrada_empresa_entrada ON korva_mat.nota_entrada (codigo_empresa, data_entrada);

CREATE INDEX nota_entrada_numero ON korva_mat.nota_entrada (codigo_empresa, nota_entrada, serie);

CREATE INDEX nota_entrada_chave_acesso ON korva_mat.nota_entrada (chave_acesso_nfe);

CREATE INDEX nota_entrada_fornecedor ON korva_mat.nota_entrada (codigo_fornecedor);
CREATE SEQUENCE korva_mat.sq_nota_entrada;
CREATE SEQUENCE korva_mat.sq_senha_nota;
