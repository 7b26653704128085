-- INSS payment codes for the tax pages of the modality window.
INSERT INTO korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao)
VALUES (8601, 2100, 'Empresas em Geral CNPJ'),
       (8602, 2631, 'Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ'),
       (8603, 1007, 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP')
ON CONFLICT (id_parametro_pagamento_inss) DO NOTHING;
