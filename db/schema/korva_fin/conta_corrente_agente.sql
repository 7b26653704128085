-- Commission account entries of sales representatives (closings).
CREATE TABLE korva_fin.conta_corrente_agente (
    id_conta_corrente_agente       numeric PRIMARY KEY,
    codigo_representante           numeric,
    valor                          numeric(15,2),
    data_criacao                   timestamp(0),
    id_historico_calculo_comissao  numeric
);
