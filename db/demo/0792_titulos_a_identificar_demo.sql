-- Titles of client 201 waiting to be identified against the pending credit
-- 75801 ("&Baixar" by key in its titles tab): 79201 is late (fine and daily
-- interest, so its receipt carries a surcharge); 79202 was registered at the
-- bank (its instruction 1 went out in a remittance), so identifying it asks
-- for the automatic withdrawal instruction.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
                                      data_emissao, data_vencimento, data_vencimento_original, valor,
                                      multa, mora_diaria, codigo_empresa_local)
VALUES (79201, 1, 201, 'CI-79201', korva.agora()::date - 40, korva.agora()::date - 10,
        korva.agora()::date - 10, 200.00, 4.00, 0.10, 1),
       (79202, 1, 201, 'CI-79202', korva.agora()::date - 5, korva.agora()::date + 25,
        korva.agora()::date + 25, 150.00, 0, 0, 1)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
