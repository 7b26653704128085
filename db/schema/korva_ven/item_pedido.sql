-- Order items. TIPO_UNIDADE_MEDIDA: 'U' sold by unit, 'P' by weight.
CREATE TABLE korva_ven.item_pedido (
    sequencial_item_pedido  numeric PRIMARY KEY,
    sequencial_pedido       numeric,
    desconto_contratual     numeric(15,2),
    sequencial_produto      numeric,
    quantidade                     numeric(15,4),
    valor_unitario                 numeric(15,4),
    valor_unitario_tabela          numeric(15,4),
    valor_unitario_minimo          numeric(15,4),
    acrescimo_financeiro           numeric(15,4),
    desconto                       numeric(15,2),
    preco_custo                    numeric(15,4),
    peso_minimo_negociado          numeric(15,4),
    tipo_unidade_medida            varchar(1),
    unidade_medida_faturamento     varchar(6),
    quantidade_faturamento         numeric(15,4),
    valor_unitario_faturamento     numeric(15,4),
    data_validade                  date,
    modo_embarque                  varchar(1),
    rotulo                         varchar(60),
    expedido                       numeric(1),
    permite_carregar_producao_dia  numeric(1),
    quantidade_expedido            numeric(15,4),
    quantidade_peso                numeric(15,4),
    quantidade_faturar             numeric(15,4),
    -- What a return of goods took back.
    quantidade_devolvida           numeric(15,4),
    codigo_motivo_devolucao        numeric,
    tipo_devolucao                 varchar(1),
    -- The stock movement that took the item in (its product before reclassification).
    seq_conta_corrente_entrada     numeric,
    -- The product invoiced for it, when not the one ordered.
    sequencial_produto_faturamento numeric,
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60),
    -- id at the layout-"X" monitoring service
    id_integracao_ravex varchar(60),
    quantidade_peso_bruto  numeric(15,4)
);

CREATE INDEX item_pedido_pedido ON korva_ven.item_pedido (sequencial_pedido);
CREATE SEQUENCE korva_ven.sq_item_pedido;
