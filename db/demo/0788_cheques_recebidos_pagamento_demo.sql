-- Received cheques of two customers of company 1 (local 1), open, to pay
-- titles with the write-off kind 'T' ("Cheques de terceiros"); one bar code
-- for the reader and two cheques sharing bank data.
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf) VALUES
    (7881, 'Casa de Carnes Pantanal Ltda', '11222333000181', 'MS'),
    (7882, 'Churrascaria Boi Dourado ME', '44555666000172', 'MS')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                  codigo_banco, codigo_agencia, conta, numero_cheque, valor, data_vencimento,
                                  codigo_barra)
VALUES (78801, 1, 1, 7881, 237, '1234', '345678', '001234', 1500.00, korva.agora()::date + 15,
        '237123400180012345700123456789'),
       (78802, 1, 1, 7881, 1, '0001', '111111', '000555', 2300.00, korva.agora()::date + 30, NULL),
       (78803, 1, 1, 7882, 341, '0500', '222222', '000777', 800.00, korva.agora()::date + 20, NULL),
       (78804, 1, 1, 7882, 341, '0500', '222222', '000777', 450.50, korva.agora()::date + 45, NULL)
ON CONFLICT (sequencial_cheque_pre) DO NOTHING;
DO $$
BEGIN
    PERFORM setval('korva_fin.sq_cheque_pre', greatest((SELECT max(sequencial_cheque_pre) FROM korva_fin.cheque_pre), 1)::bigint);
END
$$;
