-- The identified title of the demo's credit 75803 came out on an export note
-- whose container carries invoice EXP-2026-0117, so the credit detail shows
-- its sales order and reference numbers.
INSERT INTO korva_ven.container (id_container, sequencial_nota_saida, id_invoice)
VALUES (77601, 77601, 7901)
ON CONFLICT (id_container) DO NOTHING;

INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
VALUES (77601, 77101, 77601)
ON CONFLICT (id_relacionamento_titulo_receber) DO NOTHING;
