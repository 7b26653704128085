-- Cattle settlements.
CREATE TABLE korva_pec.acerto (
    id_acerto  numeric PRIMARY KEY,
    -- The cattle purchase order it settles.
    id_ordem_compra_gado  numeric,
    data_acerto           date,
    -- What the settlement deducted for advances paid to the farmer.
    valor_adiantamento    numeric(15,2),
    -- the FUNRURAL withheld and the ICMS collected at origin
    valor_funrural        numeric(15,2),
    valor_icms_origem     numeric(15,2),
    -- the loose outgoing invoice that returns the settlement's purchase
    sequencial_nota_saida_devolucao numeric
);
