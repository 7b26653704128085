-- What the reclassification webhook reads of production tables, deboning,
-- stock movements and invoiced load lists.
CREATE TABLE korva_pcp.tabela_pcp (
    id_tabela_pcp   numeric PRIMARY KEY,
    codigo_empresa  numeric,
    operacao        varchar(1),
    data_criacao    timestamp(0)
);
CREATE TABLE korva_pcp.ordem_producao (
    id_ordem_producao    numeric PRIMARY KEY,
    id_tabela_pcp        numeric NOT NULL,
    sequencial_produto   numeric,
    codigo_almoxarifado  numeric
);

CREATE INDEX ordem_producao_tabela ON korva_pcp.ordem_producao (id_tabela_pcp);
CREATE TABLE korva_pcp.item_tabela_pcp (
    id_item_tabela_pcp  numeric PRIMARY KEY,
    id_tabela_pcp       numeric NOT NULL,
    sequencial_produto  numeric
);

CREATE INDEX item_tabela_pcp_tabela ON korva_pcp.item_tabela_pcp (id_tabela_pcp);
CREATE TABLE korva_pcp.lote_entrada (
    id_lote_entrada      numeric PRIMARY KEY,
    id_item_tabela_pcp   numeric NOT NULL,
    sequencial_produto   numeric,
    peso                 numeric(15,4),
    codigo_almoxarifado  numeric
);

CREATE INDEX lote_entrada_item ON korva_pcp.lote_entrada (id_item_tabela_pcp);
CREATE TABLE korva_pec.pesagem_desossa (
    id_pesagem_desossa  numeric PRIMARY KEY,
    id_ordem_producao   numeric,
    peso                numeric(15,4)
);

CREATE INDEX pesagem_desossa_ordem ON korva_pec.pesagem_desossa (id_ordem_producao);
CREATE TABLE korva_ven.conta_corrente_produto (
    sequencial_conta_corrente  numeric PRIMARY KEY,
    sequencial_produto         numeric,
    codigo_almoxarifado        numeric,
    documento                  numeric,
    operacao                   varchar(1),
    quantidade                 numeric(15,4),
    quantidade2                numeric(15,4),
    id_pesagem_desossa         numeric,
    id_tipo_movimentacao       numeric
);

CREATE INDEX conta_corrente_produto_documento ON korva_ven.conta_corrente_produto (documento);
CREATE TABLE korva_mat.tipo_movimentacao (
    id_tipo_movimentacao  numeric PRIMARY KEY,
    descricao             varchar(100),
    classificacao         varchar(1)
);
CREATE TABLE korva_fis.tipo_item_efd (
    id_tipo_item_efd  numeric PRIMARY KEY,
    codigo            varchar(2),
    descricao         varchar(100)
);
ALTER TABLE korva_mat.material ADD COLUMN id_tipo_item_efd numeric;
ALTER TABLE korva_ven.composicao ADD COLUMN codigo_almoxarifado numeric;
ALTER TABLE korva_ven.item_pedido ADD COLUMN seq_conta_corrente_entrada numeric;
