-- Commission and freight account entries of entities (purchase closings).
CREATE TABLE korva_ven.conta_corrente_entidade (
    id_conta_corrente_entidade      numeric PRIMARY KEY,
    id_entidade                     numeric,
    sequencial_especie_comissao     numeric,
    sequencial_titulo_pagar         numeric,
    -- 'CG' purchase commission, 'FG' purchase freight.
    tipo                            varchar(2),
    data_criacao                    timestamp(0),
    id_historico_comissao_entidade  numeric,
    origem                          varchar(1),
    valor                           numeric(15,2)
);
