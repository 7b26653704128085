-- Moving shipped boxes between sales orders, here or in the central database.
CREATE EXTENSION IF NOT EXISTS postgres_fdw;
SELECT korva.cria_esquema('pkg_item_pedido_lote');

ALTER TABLE korva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS gera_consistencia_entrada numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS descricao varchar(250);
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS composicao_virtual numeric(1);
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS numero_caixa numeric;
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS codigo_sif varchar(20);
ALTER TABLE korva_pcp.item_tabela_pcp ADD COLUMN IF NOT EXISTS sif varchar(20);

CREATE TABLE korva_ven.controle_etiqueta (
    id_controle_etiqueta       numeric PRIMARY KEY,
    numero_caixa               numeric NOT NULL,
    sequencial_pedido_origem   numeric NOT NULL,
    sequencial_pedido_destino  numeric NOT NULL,
    data_transferencia         timestamp(0),
    usuario_transferencia      varchar(60)
);
CREATE INDEX controle_etiqueta_caixa ON korva_ven.controle_etiqueta (numero_caixa);
CREATE SEQUENCE korva_ven.sq_controle_etiqueta;

CREATE TABLE korva_ven.consistencia_item_recepcao (
    id_consistencia_item_recepcao  numeric PRIMARY KEY,
    numero_caixa                   numeric NOT NULL,
    sequencial_pedido              numeric NOT NULL,
    id_item_pedido_lote            numeric,
    data_consistencia              timestamp(0)
);
CREATE INDEX consistencia_item_recepcao_caixa ON korva_ven.consistencia_item_recepcao (numero_caixa, sequencial_pedido);
CREATE SEQUENCE korva_ven.sq_consistencia_item_recepcao;

CREATE TABLE korva_ven.grupo_produto (
    id_grupo_produto     numeric PRIMARY KEY,
    sequencial_produto   numeric NOT NULL,
    produto_substituido  numeric NOT NULL
);
CREATE INDEX grupo_produto_produto ON korva_ven.grupo_produto (sequencial_produto);
CREATE INDEX grupo_produto_substituido ON korva_ven.grupo_produto (produto_substituido);

CREATE TABLE pkg_item_pedido_lote.chamada_remota (
    rotina     varchar(40) NOT NULL,
    argumento  numeric
);
CREATE TABLE pkg_rpl.chamada_remota (
    modo  numeric NOT NULL
);
