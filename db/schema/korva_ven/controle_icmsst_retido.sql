-- Units of a purchase with retained ICMS-ST that sales invoices used.
CREATE TABLE korva_ven.controle_icmsst_retido (
    id_controle_icmsst_retido  numeric PRIMARY KEY,
    sequencial_nota_entrada    numeric,
    sequencial_nota_saida      numeric,
    codigo_material            numeric,
    unidades_utilizadas        numeric(15,4),
    unidades_disponiveis       numeric(15,4)
);
