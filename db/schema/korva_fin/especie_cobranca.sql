-- Collection kinds.
CREATE TABLE korva_fin.especie_cobranca (
    id_especie_cobranca  numeric PRIMARY KEY,
    descricao            varchar(100),
    -- 'CT': card.
    tipo                 varchar(2),
    -- 1: card sales checked and captured through the card checkout.
    tipo_integracao_api  numeric(2)
);
